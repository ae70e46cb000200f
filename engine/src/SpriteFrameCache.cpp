#include "engine/SpriteFrameCache.h"

#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/TextForms.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

namespace engine {

namespace {
// Keeps the trailing slash, so the result can be put straight before a file name: "ui/hero.plist"
// gives "ui/" and "hero.plist" gives an empty text.
std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plist)
{
    const auto dot = plist.find_last_of('.');
    const auto slash = plist.find_last_of('/');
    // A dot counts only behind the last slash: "ui/hero.plist" becomes "ui/hero.png", while
    // "v1.2/hero" becomes "v1.2/hero.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSpriteFramesWithFile(plist, ""); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(plist);
    if (fullPath.empty()) {
        AssetReport::missing(plist);
        return false;
    }
    const ValueMap root = files.getValueMapFromFile(fullPath);
    const auto framesEntry = root.find("frames");
    if (framesEntry == root.end() || framesEntry->second.getType() != Value::Type::MAP) {
        AssetReport::broken(plist, "not a sprite sheet (no frames)");
        return false;
    }

    std::string textureName = textureFileName;
    if (textureName.empty()) {
        const auto metadata = root.find("metadata");
        if (metadata != root.end())
            textureName = metadata->second.asValueMap().count("textureFileName")
                              ? metadata->second.asValueMap().at("textureFileName").asString()
                              : std::string();
    }
    if (textureName.empty())
        textureName = withPngExtension(plist);
    // The texture lies beside the sheet, or else on the search path.
    const std::string besideSheet = directoryOf(fullPath) + textureName;
    Texture2D* texture = files.isFileExist(besideSheet) ? TextureCache::getInstance()->addImage(besideSheet)
                                                        : TextureCache::getInstance()->addImage(textureName);
    if (!texture)
        return false;

    std::set<std::string>& names = framesBySheet_[plist];
    for (const auto& [name, entry] : framesEntry->second.asValueMap()) {
        if (entry.getType() != Value::Type::MAP)
            continue;
        const ValueMap& fields = entry.asValueMap();
        const auto frameText = fields.find("frame");
        if (frameText == fields.end())
            continue;
        const Rect rect = rectFromString(frameText->second.asString());
        if (rect.size.width <= 0.0f || rect.size.height <= 0.0f)
            continue;
        const auto rotated = fields.find("rotated");
        const bool isRotated = rotated != fields.end() && rotated->second.asBool();
        if (SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, isRotated)) {
            frames_[name] = frame;
            names.insert(name);
        }
    }
    if (names.empty()) {
        framesBySheet_.erase(plist);
        AssetReport::broken(plist, "it has no usable frame");
        return false;
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return framesBySheet_.count(plist) != 0;
}

// Frames added here are recorded for no sheet. A name already in use gets the new frame.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// The sheet that supplied the frame still counts as loaded.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto sheet = framesBySheet_.find(plist);
    if (sheet == framesBySheet_.end())
        return;
    // Names removed one by one beforehand are still listed here; erasing them again does nothing.
    for (const std::string& name : sheet->second)
        frames_.erase(name);
    framesBySheet_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
    framesBySheet_.clear();
}

} // namespace engine
