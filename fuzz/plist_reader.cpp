// Feeds arbitrary bytes to the property-list reader: it must never crash, leak or hang,
// whatever the bytes are, and its map and vector forms must agree with the plain form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/PlistReader.h"

namespace {

// Compares keys in order and sizes only: reals may be NaN, which equals nothing.
bool sameShape(const engine::ValueMap& a, const engine::ValueMap& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.getType() != j->second.getType())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Value value = engine::PlistReader::read(data, size);
    engine::ValueMap map = engine::PlistReader::readMap(data, size);
    engine::ValueVector vector = engine::PlistReader::readVector(data, size);
    if (value.isMap() ? !sameShape(map, value.asValueMap()) : !map.empty())
        std::abort();
    if (value.isVector() ? vector.size() != value.asValueVector().size() : !vector.empty())
        std::abort();
    // Walk the result through the conversions callers use.
    for (const auto& [key, item] : map) {
        (void)key;
        (void)item.asInt();
        (void)item.asString();
    }
    return 0;
}
