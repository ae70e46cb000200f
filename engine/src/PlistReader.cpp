#include "engine/PlistReader.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include <plist/plist.h>

namespace engine {

namespace {

// Deeper documents are cut off there, so hostile nesting cannot exhaust the stack.
constexpr int kMaxDepth = 256;

Value convert(plist_t node, int depth);

ValueMap convertDict(plist_t node, int depth)
{
    ValueMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    if (!iter)
        return map;
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        if (key) {
            Value value = convert(item, depth + 1);
            // Data and date entries are left out rather than stored as nulls.
            if (!value.isNull())
                map.emplace(key, std::move(value));
        }
        std::free(key);
    }
    std::free(iter);
    return map;
}

ValueVector convertArray(plist_t node, int depth)
{
    ValueVector vector;
    uint32_t size = plist_array_get_size(node);
    vector.reserve(size);
    for (uint32_t i = 0; i < size; ++i) {
        Value value = convert(plist_array_get_item(node, i), depth + 1);
        if (!value.isNull())
            vector.push_back(std::move(value));
    }
    return vector;
}

Value convert(plist_t node, int depth)
{
    if (!node || depth > kMaxDepth)
        return Value();
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        return Value(flag != 0);
    }
    case PLIST_UINT: {
        // Negative integers arrive as their two's-complement bit pattern.
        uint64_t raw = 0;
        plist_get_uint_val(node, &raw);
        return Value(static_cast<int>(static_cast<int64_t>(raw)));
    }
    case PLIST_REAL: {
        double real = 0;
        plist_get_real_val(node, &real);
        return Value(real);
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return text ? Value(std::string(text, length)) : Value(std::string());
    }
    case PLIST_ARRAY: return Value(convertArray(node, depth));
    case PLIST_DICT: return Value(convertDict(node, depth));
    default: return Value();
    }
}

} // namespace

Value PlistReader::read(const void* bytes, std::size_t size)
{
    if (!bytes || size == 0 || size > std::numeric_limits<uint32_t>::max())
        return Value();
    plist_t root = nullptr;
    plist_from_memory(static_cast<const char*>(bytes), static_cast<uint32_t>(size), &root);
    if (!root)
        return Value();
    Value value = convert(root, 0);
    plist_free(root);
    return value;
}

ValueMap PlistReader::readMap(const void* bytes, std::size_t size)
{
    Value value = read(bytes, size);
    return value.isMap() ? std::move(value.asValueMap()) : ValueMap();
}

ValueVector PlistReader::readVector(const void* bytes, std::size_t size)
{
    Value value = read(bytes, size);
    return value.isVector() ? std::move(value.asValueVector()) : ValueVector();
}

} // namespace engine
