#pragma once
// Cutting message lines into the characters that the message windows show one label each.

#include <string>
#include <vector>

namespace Kelo {

class MessageText {
public:
    // The whole UTF-8 characters of a line, in order. Bytes that start no whole character
    // are dropped, so no label holds half a character and the last one still ends the line.
    static std::vector<std::string> charactersOf(const std::string& line);
    // True when the line is whole characters of three bytes each, the windows' one width.
    static bool isWellFormed(const std::string& line);
    // A number in full-width digits, with a full-width minus below zero: the one way the
    // game writes numbers, in the header as in the shops and the pictures.
    static std::string fullWidthNumber(long long value);
};

} // namespace Kelo
