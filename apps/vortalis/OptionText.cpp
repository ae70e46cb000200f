/*
 * Reads whole numbers and frame sizes strictly, without signs, spaces or units. A size is split at
 * its first x, and width and height are written only when both halves pass.
 */
#include "OptionText.h"

#include <cstdlib>

bool OptionText::wholeNumber(const std::string& text, long low, long high, long& value)
{
    // At most ten digits are let through, leading zeros included. value is also overwritten when
    // the range check then fails.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return value >= low && value <= high;
}

bool OptionText::frameSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    long w = 0;
    long h = 0;
    if (x == std::string::npos || !wholeNumber(text.substr(0, x), 16, 8192, w) ||
        !wholeNumber(text.substr(x + 1), 16, 8192, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
