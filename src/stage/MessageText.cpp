#include "stage/MessageText.h"

namespace Kelo {

namespace {

// The byte length of the UTF-8 character that starts with `lead`, 0 for a byte that starts none.
std::size_t characterLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

} // namespace

std::vector<std::string> MessageText::charactersOf(const std::string& line)
{
    std::vector<std::string> characters;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t length = characterLength(static_cast<unsigned char>(line[at]));
        bool whole = length > 0 && at + length <= line.size();
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(line[at + i]) & 0xC0) == 0x80;
        if (!whole) {
            ++at; // a stray byte starts no character
            continue;
        }
        characters.push_back(line.substr(at, length));
        at += length;
    }
    return characters;
}

bool MessageText::isWellFormed(const std::string& line)
{
    const std::vector<std::string> characters = charactersOf(line);
    for (const std::string& character : characters)
        if (character.size() != 3)
            return false;
    return characters.size() * 3 == line.size(); // nothing was dropped
}

std::string MessageText::fullWidthNumber(long long value)
{
    static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string written;
    for (const char c : std::to_string(value))
        written += c == '-' ? "－" : digits[c - '0'];
    return written;
}

} // namespace Kelo
