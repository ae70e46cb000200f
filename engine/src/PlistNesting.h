#pragma once
// Measures how deeply a property list nests before the plist library parses it. The library
// parses containers recursively, so a document nested some hundred thousand levels deep
// would overflow the stack inside it; such documents are refused up front.

#include <cstddef>

namespace engine {

class PlistNesting {
public:
    // True when no container of the document (XML or binary) lies deeper than maxDepth.
    // Counts conservatively: text the library would skip (comments, CDATA, declarations)
    // is skipped here too, and anything unterminated counts as too deep.
    static bool within(const unsigned char* data, std::size_t size, int maxDepth);

private:
    static bool xmlWithin(const unsigned char* data, std::size_t size, int maxDepth);
    static bool binaryWithin(const unsigned char* data, std::size_t size, int maxDepth);
};

} // namespace engine
