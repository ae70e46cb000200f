/*
 * Describes a region of a texture, stored in pixels and converted to content units on each
 * request, so a changed content scale factor shows at the next getRect() call.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rectInPixels)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture, rectInPixels) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated)
{
    auto* frame = new SpriteFrame();
    return autoreleasedIf(frame, frame->initWithTexture(texture, rectInPixels, rotated));
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated)
{
    if (!texture)
        return false;
    texture_ = texture;
    rectInPixels_ = rectInPixels;
    rotated_ = rotated;
    return true;
}

// At a scale factor of 2 a region of 64 x 32 pixels is reported as 32 x 16.
Rect SpriteFrame::getRect() const
{
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Rect(rectInPixels_.origin / scale, rectInPixels_.size / scale);
}

// No separate untrimmed size is stored, so the region's own size is reported.
Size SpriteFrame::getOriginalSize() const { return getRect().size; }

// The copy refers to the same texture; only the description is duplicated.
SpriteFrame* SpriteFrame::clone() const { return createWithTexture(texture_.get(), rectInPixels_, rotated_); }

} // namespace engine
