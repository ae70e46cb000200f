#pragma once
// Turns property-list bytes (XML or binary) into values.

#include <cstddef>

#include "engine/Value.h"

namespace engine {

class PlistReader {
public:
    // The whole document as a value: dict keys in file order, integers as int, reals as double,
    // text, booleans, arrays and dicts; data and date entries are left out. Null when malformed.
    static Value read(const void* bytes, std::size_t size);
    static ValueMap readMap(const void* bytes, std::size_t size);       // the top-level dict, or empty
    static ValueVector readVector(const void* bytes, std::size_t size); // the top-level array, or empty
};

} // namespace engine
