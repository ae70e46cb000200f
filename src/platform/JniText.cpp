/*
 * Converts between UTF-16 and UTF-8 one code point at a time. utf8FromJava joins surrogate pairs
 * and writes through appendUtf8; javaFromUtf8 reads through decodeUtf8 and writes through
 * appendUtf16. Malformed input becomes U+FFFD and the conversion goes on, and because lengths are
 * carried explicitly a NUL inside the text does not end it.
 */
#include "platform/JniText.h"

#include <vector>

namespace Kelo {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The lead byte's high bits tell the sequence length, and each later byte carries six bits: U+20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::vector<jchar>& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<jchar>(c));
    } else {
        // Twenty bits remain after the subtraction, ten for each half: U+1F600 leaves 0xF600,
        // which gives 0xD83D and 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
        out.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
    }
}

// The code point starting at text[i], advancing i past it; a malformed, overlong or
// surrogate sequence yields U+FFFD and skips one byte.
char32_t decodeUtf8(const std::string& text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
    // so it is refused as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return replacement;
    }
    // Tested before the loop so that a sequence cut off by the end of the text is not read past
    // it.
    if (i + extra > text.size())
        return replacement;
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Here i still stands just after the lead byte, so the byte that broke the sequence is
        // decoded next on its own: E2 41 42 gives U+FFFD, A, B.
        if ((next & 0xC0) != 0x80)
            return replacement;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return replacement;
    i += extra;
    return c;
}

} // namespace

std::string utf8FromJava(JNIEnv* env, jstring text)
{
    std::string result;
    if (!text)
        return result;
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units)
        return result;
    for (jsize i = 0; i < length; ++i) {
        char32_t c = units[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        // The increment consumes the second half of the pair. 0xD83D 0xDE00 gives 0x10000 + 0xF400
        // + 0x200 = 0x1F600.
        if (high && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (high || low)
            c = replacement;
        appendUtf8(result, c);
    }
    env->ReleaseStringChars(text, units);
    return result;
}

jstring javaFromUtf8(JNIEnv* env, const std::string& text)
{
    std::vector<jchar> units;
    // No code point takes more UTF-16 units than UTF-8 bytes, so this capacity is enough.
    units.reserve(text.size());
    // decodeUtf8 advances i by at least one byte, even on bad input, which is what ends the loop.
    for (std::size_t i = 0; i < text.size();)
        appendUtf16(units, decodeUtf8(text, i));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace Kelo
