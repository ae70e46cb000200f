#include "stage/MessageText.h"

#include <gtest/gtest.h>

using Kelo::MessageText;

TEST(MessageText, WellFormedLinesAreWholeThreeByteCharacters)
{
    struct Case {
        std::string line;
        bool wellFormed;
    };
    const Case cases[] = {
        {"", true},
        {"あいう", true},
        {"セーブしました。", true},
        {"a", false},                // one byte
        {"é", false},                // two bytes
        {"\xF0\x9F\x98\x80", false}, // four bytes
        {"あ\xE3\x81", false},       // cut short
        {"\x81あ", false},           // a stray continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageText::isWellFormed(c.line), c.wellFormed) << c.line;
}

TEST(MessageText, NumbersAreWrittenInFullWidthDigits)
{
    const std::pair<long long, std::string> cases[] = {
        {0, "０"},
        {7, "７"},
        {120, "１２０"},
        {-10, "－１０"},
        {9223372036854775807LL, "９２２３３７２０３６８５４７７５８０７"},
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(MessageText::fullWidthNumber(value), written) << value;
        EXPECT_TRUE(MessageText::isWellFormed(written)) << "the windows' one width";
    }
}
