#include "engine/Texture2D.h"

#include "BackendMetrics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

#include <cstdint>
#include <cstring>

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& fullPath)
{
    auto* texture = new Texture2D();
    return autoreleasedIf(texture, texture->initWithFile(fullPath));
}

Texture2D* Texture2D::createWithSize(const std::string& name, int pixelsWide, int pixelsHigh)
{
    auto* texture = new Texture2D();
    return autoreleasedIf(texture, texture->initWithSize(name, pixelsWide, pixelsHigh));
}

bool Texture2D::initWithFile(const std::string& fullPath)
{
    std::vector<unsigned char> bytes;
    std::string problem;
    int width = 0;
    int height = 0;
    if (FileUtils::getInstance().readFile(fullPath, bytes, problem) != FileUtils::Read::OK ||
        !readImageSize(bytes, width, height))
        return false;
    return initWithSize(fullPath, width, height);
}

bool Texture2D::initWithSize(const std::string& name, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return false;
    path_ = name;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    return true;
}

Size Texture2D::getContentSizeInPixels() const
{
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

// At a scale factor of 2 a texture 512 pixels wide is 256 units wide.
Size Texture2D::getContentSize() const
{
    return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

bool Texture2D::readImageSize(const std::vector<unsigned char>& bytes, int& width, int& height)
{
    // A PNG starts with its signature and the IHDR chunk: width and height, big-endian.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 24 && std::memcmp(bytes.data(), kSignature, 8) == 0 &&
        std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        auto be32 = [&](std::size_t at) {
            return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
                   (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
        };
        const std::uint32_t w = be32(16);
        const std::uint32_t h = be32(20);
        if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff)
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    // Other formats: the drawing backend decodes them once (no display needed).
    if (bytes.empty())
        return false;
    return backend::decodedImageSize(bytes, width, height);
}

} // namespace engine
