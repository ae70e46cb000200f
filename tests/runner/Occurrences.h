#pragma once
// How often a part occurs in a runner's output, overlaps counted.

#include <cstddef>
#include <string>

inline std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
