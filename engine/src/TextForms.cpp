#include "engine/TextForms.h"

#include <cstdlib>

namespace engine {

namespace {

// A small cursor over the text; every reader returns false on the first thing out of place.
struct Reader {
    // Borrowed, and must point into zero-terminated text: the terminator is what stops the readers
    // at the end.
    const char* at;

    void skipBlanks()
    {
        while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')
            ++at;
    }

    bool expect(char c)
    {
        skipBlanks();
        if (*at != c)
            return false;
        ++at;
        return true;
    }

    bool number(float& out)
    {
        skipBlanks();
        char* end = nullptr;
        out = std::strtof(at, &end);
        // strtof leaves end at the start when it finds no number.
        if (end == at)
            return false;
        at = end;
        return true;
    }

    // The && chain runs left to right and stops at the first failure, so the order of the calls is
    // the grammar itself.
    bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }

    bool atEnd()
    {
        skipBlanks();
        return *at == '\0';
    }
};

} // namespace

Vec2 pointFromString(const std::string& text)
{
    Reader reader{text.c_str()};
    float x = 0, y = 0;
    if (!reader.pair(x, y) || !reader.atEnd())
        return Vec2();
    return Vec2(x, y);
}

Size sizeFromString(const std::string& text)
{
    Reader reader{text.c_str()};
    float w = 0, h = 0;
    if (!reader.pair(w, h) || !reader.atEnd())
        return Size();
    return Size(w, h);
}

Rect rectFromString(const std::string& text)
{
    Reader reader{text.c_str()};
    float x = 0, y = 0, w = 0, h = 0;
    if (!reader.expect('{') || !reader.pair(x, y) || !reader.expect(',') || !reader.pair(w, h) || !reader.expect('}') || !reader.atEnd())
        return Rect();
    return Rect(x, y, w, h);
}

} // namespace engine
