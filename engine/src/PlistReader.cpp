#include "engine/PlistReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <plist/plist.h>

#include "PlistNesting.h"

namespace engine {

namespace {

// Deeper documents are refused before parsing, so hostile nesting cannot exhaust the stack
// (neither the plist library's nor the conversion's, which stops there as well).
constexpr int kMaxDepth = 256;

uint64_t readBigEndian(const unsigned char* at, unsigned width)
{
    uint64_t value = 0;
    for (unsigned i = 0; i < width; ++i)
        value = (value << 8) | at[i];
    return value;
}

// libplist aborts the process when a dict key holds a NUL character, which only a binary
// document can express. Such documents are malformed for us, so look for NULs in every text
// object before handing the bytes over. Returns false when the layout is too broken to walk;
// libplist then rejects the document itself.
bool binaryTextHasNul(const unsigned char* data, std::size_t size)
{
    constexpr std::size_t kHeader = 8, kTrailer = 32;
    if (size < kHeader + kTrailer || std::memcmp(data, "bplist", 6) != 0)
        return false;
    const unsigned char* trailer = data + size - kTrailer;
    unsigned offsetWidth = trailer[6];
    uint64_t objectCount = readBigEndian(trailer + 8, 8);
    uint64_t tableOffset = readBigEndian(trailer + 24, 8);
    std::size_t body = size - kTrailer;
    if (offsetWidth < 1 || offsetWidth > 8 || tableOffset >= body)
        return false;
    uint64_t tableRoom = (body - tableOffset) / offsetWidth;
    if (objectCount > tableRoom)
        objectCount = tableRoom;
    for (uint64_t i = 0; i < objectCount; ++i) {
        uint64_t offset = readBigEndian(data + tableOffset + i * offsetWidth, offsetWidth);
        if (offset >= body)
            continue;
        unsigned char marker = data[offset];
        unsigned kind = marker >> 4;
        if (kind != 0x5 && kind != 0x6)
            continue;
        uint64_t count = marker & 0x0F;
        uint64_t start = offset + 1;
        if (count == 0x0F) {
            // The length follows as an integer object: marker 0x1n, then 2^n bytes.
            if (start >= body || (data[start] >> 4) != 0x1)
                continue;
            unsigned width = 1u << (data[start] & 0x0F);
            if (width > 8 || start + 1 + width > body)
                continue;
            count = readBigEndian(data + start + 1, width);
            start += 1 + width;
        }
        uint64_t unit = kind == 0x6 ? 2 : 1;
        if (count > (body - start) / unit)
            continue;
        for (uint64_t c = 0; c < count; ++c) {
            const unsigned char* at = data + start + c * unit;
            if (at[0] == 0 && (unit == 1 || at[1] == 0))
                return true;
        }
    }
    return false;
}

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
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (binaryTextHasNul(data, size) || !PlistNesting::within(data, size, kMaxDepth))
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
