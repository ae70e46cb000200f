#include "PlistNesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool startsWith(const unsigned char* at, const unsigned char* end, const char* text)
{
    const std::size_t length = std::strlen(text);
    return static_cast<std::size_t>(end - at) >= length && std::memcmp(at, text, length) == 0;
}

// The first byte after `terminator`, or null when the document ends before it.
const unsigned char* skipPast(const unsigned char* at, const unsigned char* end, const char* terminator)
{
    const std::size_t length = std::strlen(terminator);
    for (; static_cast<std::size_t>(end - at) >= length; ++at) {
        if (std::memcmp(at, terminator, length) == 0)
            return at + length;
    }
    return nullptr;
}

// The byte after the '>' that ends a tag, honouring quoted attribute values; null when none.
// A declaration such as a DOCTYPE may hold an internal subset in brackets, itself holding '>'.
const unsigned char* tagEnd(const unsigned char* at, const unsigned char* end, bool declaration = false)
{
    int brackets = 0;
    unsigned char quote = 0;
    for (; at < end; ++at) {
        if (quote) {
            if (*at == quote)
                quote = 0;
        } else if (*at == '"' || *at == '\'') {
            quote = *at;
        } else if (declaration && (*at == '[' || *at == ']')) {
            brackets += *at == '[' ? 1 : -1;
        } else if (*at == '>' && brackets <= 0) {
            return at + 1;
        }
    }
    return nullptr;
}

uint64_t readBigEndian(const unsigned char* at, unsigned width)
{
    uint64_t value = 0;
    for (unsigned i = 0; i < width; ++i)
        value = (value << 8) | at[i];
    return value;
}

// The object references of one binary container object, or none for any other object (and
// for objects too broken to read: the library refuses those itself).
std::vector<uint64_t> childrenOf(const unsigned char* data, std::size_t body, uint64_t offset, unsigned refWidth)
{
    std::vector<uint64_t> children;
    if (offset >= body)
        return children;
    const unsigned kind = data[offset] >> 4;
    if (kind != 0xA && kind != 0xC && kind != 0xD)
        return children;
    uint64_t count = data[offset] & 0x0F;
    uint64_t start = offset + 1;
    if (count == 0x0F) {
        if (start >= body || (data[start] >> 4) != 0x1)
            return children;
        const unsigned width = 1u << (data[start] & 0x0F);
        if (width > 8 || start + 1 + width > body)
            return children;
        count = readBigEndian(data + start + 1, width);
        start += 1 + width;
    }
    const uint64_t refs = kind == 0xD ? count * 2 : count;
    if (count > body || refs > (body - start) / refWidth)
        return children;
    children.reserve(static_cast<std::size_t>(refs));
    for (uint64_t i = 0; i < refs; ++i)
        children.push_back(readBigEndian(data + start + i * refWidth, refWidth));
    return children;
}

} // namespace

bool PlistNesting::within(const unsigned char* data, std::size_t size, int maxDepth)
{
    if (size >= 6 && std::memcmp(data, "bplist", 6) == 0)
        return binaryWithin(data, size, maxDepth);
    return xmlWithin(data, size, maxDepth);
}

// Every element opened and not yet closed counts, whatever its name, so that no element the
// library recurses into is missed.
bool PlistNesting::xmlWithin(const unsigned char* data, std::size_t size, int maxDepth)
{
    const unsigned char* at = data;
    const unsigned char* const end = data + size;
    int depth = 0;
    while (at && at < end) {
        at = static_cast<const unsigned char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
        if (!at)
            break;
        if (startsWith(at, end, "<!--")) {
            at = skipPast(at + 4, end, "-->");
        } else if (startsWith(at, end, "<![CDATA[")) {
            at = skipPast(at + 9, end, "]]>");
        } else if (startsWith(at, end, "<?")) {
            at = skipPast(at + 2, end, "?>");
        } else if (startsWith(at, end, "<!")) {
            at = tagEnd(at + 2, end, true);
        } else if (startsWith(at, end, "</")) {
            at = tagEnd(at + 2, end);
            --depth;
        } else {
            const unsigned char* close = tagEnd(at + 1, end);
            if (close && close[-2] != '/' && ++depth > maxDepth)
                return false;
            at = close;
        }
        if (!at)
            return false;
    }
    return true;
}

// Depth is measured from the top object over the reference graph, each object once (so a
// graph that shares objects costs no more than a tree); a reference cycle counts as too deep.
bool PlistNesting::binaryWithin(const unsigned char* data, std::size_t size, int maxDepth)
{
    constexpr std::size_t kHeader = 8, kTrailer = 32;
    if (size < kHeader + kTrailer)
        return true;
    const unsigned char* trailer = data + size - kTrailer;
    const unsigned offsetWidth = trailer[6];
    const unsigned refWidth = trailer[7];
    uint64_t objectCount = readBigEndian(trailer + 8, 8);
    const uint64_t top = readBigEndian(trailer + 16, 8);
    const uint64_t tableOffset = readBigEndian(trailer + 24, 8);
    const std::size_t body = size - kTrailer;
    if (offsetWidth < 1 || offsetWidth > 8 || refWidth < 1 || refWidth > 8 || tableOffset >= body)
        return true;
    const uint64_t tableRoom = (body - tableOffset) / offsetWidth;
    if (objectCount > tableRoom)
        objectCount = tableRoom;
    if (top >= objectCount)
        return true;

    enum : int { kUnseen = -1,
                 kOpen = -2 };
    std::vector<int> height(static_cast<std::size_t>(objectCount), kUnseen); // levels below each object
    struct Frame {
        uint64_t object;
        std::vector<uint64_t> children;
        std::size_t next = 0;
        int tallest = 0;
    };
    auto open = [&](uint64_t object) {
        height[object] = kOpen;
        const uint64_t offset = readBigEndian(data + tableOffset + object * offsetWidth, offsetWidth);
        return Frame{object, childrenOf(data, body, offset, refWidth)};
    };
    std::vector<Frame> path;
    path.push_back(open(top));
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.children.size()) {
            height[frame.object] = frame.tallest;
            const int finished = frame.tallest;
            path.pop_back();
            if (!path.empty() && finished + 1 > path.back().tallest)
                path.back().tallest = finished + 1;
            continue;
        }
        const uint64_t child = frame.children[frame.next++];
        if (child >= objectCount)
            continue;
        if (height[child] == kOpen)
            return false;
        if (height[child] != kUnseen) {
            frame.tallest = std::max(frame.tallest, height[child] + 1);
            continue;
        }
        if (static_cast<int>(path.size()) >= maxDepth)
            return false;
        path.push_back(open(child));
    }
    return height[top] <= maxDepth;
}

} // namespace engine
