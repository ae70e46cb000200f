// Feeds arbitrary bytes to the property-list reader: it must never crash, leak or hang,
// whatever the bytes are, and its map and vector forms must agree with the plain form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Value value = engine::PlistReader::read(data, size);
    engine::ValueMap map = engine::PlistReader::readMap(data, size);
    engine::ValueVector vector = engine::PlistReader::readVector(data, size);
    if (value.isMap() ? map != value.asValueMap() : !map.empty())
        std::abort();
    if (value.isVector() ? vector != value.asValueVector() : !vector.empty())
        std::abort();
    // Walk the result through the conversions callers use.
    for (const auto& [key, item] : map) {
        (void)key;
        (void)item.asInt();
        (void)item.asString();
    }
    return 0;
}
