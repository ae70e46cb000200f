#include "engine/TextureCache.h"

#include "engine/AssetReport.h"
#include "engine/FileUtils.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& fileName)
{
    // Trying the name as given first spares repeated requests the path lookup.
    if (Texture2D* cached = getTextureForKey(fileName))
        return cached;
    // An empty name is not looked up at all and counts as missing.
    const std::string fullPath = fileName.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(fileName);
    if (fullPath.empty()) {
        AssetReport::missing(fileName);
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(fullPath)) {
        // The file is known under another spelling; filing this one too makes the next request hit
        // at once.
        textures_[fileName] = cached;
        return cached;
    }
    Texture2D* texture = loadable(fileName, fullPath);
    if (!texture)
        return nullptr;
    textures_[fileName] = texture;
    textures_[fullPath] = texture;
    return texture;
}

// The header's size decides before any pixel is decoded: a tiny file may declare a picture
// of gigabytes, which no renderer could take anyway.
Texture2D* TextureCache::loadable(const std::string& fileName, const std::string& fullPath)
{
    std::vector<unsigned char> bytes;
    std::string problem;
    if (FileUtils::getInstance().readFile(fullPath, bytes, problem) != FileUtils::Read::OK) {
        AssetReport::broken(fileName, problem.empty() ? "it cannot be read" : problem);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    if (!Texture2D::readImageSize(bytes, width, height)) {
        AssetReport::broken(fileName, "not a readable picture");
        return nullptr;
    }
    if (width > Texture2D::maxPixelSide || height > Texture2D::maxPixelSide) {
        AssetReport::broken(fileName, std::to_string(width) + " x " + std::to_string(height) +
                                          " pixels, larger than a texture may be (" +
                                          std::to_string(Texture2D::maxPixelSide) + " a side)");
        return nullptr;
    }
    return Texture2D::createWithSize(fullPath, width, height);
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const
{
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second.get();
}

// A key already in use is pointed at the new texture; null is ignored.
void TextureCache::addTexture(const std::string& key, Texture2D* texture)
{
    if (texture)
        textures_[key] = texture;
}

// Removes every key of the texture. The pointer is only compared, so it does not matter if the
// last erased entry also frees the texture.
void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

// Takes away the texture's other keys as well, not just the name given.
void TextureCache::removeTextureForKey(const std::string& fileName)
{
    if (Texture2D* texture = getTextureForKey(fileName))
        removeTexture(texture);
}

void TextureCache::removeUnusedTextures()
{
    // A texture held only by this cache has one reference per key it is filed under.
    std::map<Texture2D*, unsigned> keys;
    // A texture filed under "a.png" and "/res/a.png" counts 2 here. A reference count of 2 then
    // means that nobody else holds it, and 3 means that someone does.
    for (auto& [key, texture] : textures_)
        ++keys[texture.get()];
    // Collected first, because removeTexture erases from the map that the counts were taken from.
    std::vector<Texture2D*> unused;
    for (auto& [texture, count] : keys)
        if (texture->getReferenceCount() == count)
            unused.push_back(texture);
    for (Texture2D* texture : unused)
        removeTexture(texture);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::size_t TextureCache::getTextureCount() const
{
    std::set<const Texture2D*> distinct;
    for (const auto& entry : textures_)
        distinct.insert(entry.second.get());
    return distinct.size();
}

} // namespace engine
