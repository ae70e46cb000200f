/*
 * Builds sprites from image files, textures or sprite frames and keeps the texture, the shown
 * rectangle and the remembered frame in step. File and texture creators go through
 * initWithTexture, frame creators through setSpriteFrame, and both end in setTextureRect. That
 * method forgets the frame, so a frame has to be stored after it. Rectangles are held in content
 * units and converted to pixels when a frame is built from them.
 */
#include "engine/Sprite.h"

#include "engine/AssetReport.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
float contentScale() { return Director::getInstance()->getContentScaleFactor(); }
} // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        // The frame cache returns null silently, so the missing name is reported here.
        AssetReport::missing(frameName);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* sprite = new Sprite();
    return autoreleasedIf(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture)
        return nullptr;
    auto* sprite = new Sprite();
    return autoreleasedIf(sprite, sprite->initWithTexture(texture, rect, false));
}

bool Sprite::init()
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!init())
        return false;
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // The frame may be the one frame_ already holds. setTextureRect resets frame_, which could
    // release the last reference before the frame is stored again.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frame_ = frame;
}

// An unknown name is reported and leaves the current picture in place.
void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        AssetReport::missing(frameName);
        return;
    }
    setSpriteFrame(frame);
}

// Without a remembered frame this builds a new one from the texture and rectangle on each call, so
// pointers from two calls may differ. isFrameDisplayed() compares the texture and rectangle
// instead.
SpriteFrame* Sprite::getSpriteFrame() const
{
    if (frame_)
        return frame_.get();
    if (!texture_)
        return nullptr;
    return SpriteFrame::createWithTexture(texture_.get(), getTextureRectInPixels(), rectRotated_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == texture_.get())
        return;
    texture_ = texture;
    // The remembered frame refers to the old texture, and getSpriteFrame() would go on returning
    // it.
    frame_.reset();
    // A sprite that has no area yet takes the whole texture. A rectangle already set, say 32 x 32,
    // is kept and applies to the new texture.
    if (texture && rect_.size.width <= 0.0f && rect_.size.height <= 0.0f)
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

// If the image cannot be had, the current texture stays.
void Sprite::setTexture(const std::string& fileName)
{
    if (Texture2D* texture = TextureCache::getInstance()->addImage(fileName))
        setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The content size comes from untrimmedSize, not from the rectangle, so the two can differ.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rectRotated_ = rotated;
    frame_.reset();
    setContentSize(untrimmedSize);
}

// With a scale of 2, origin (10, 5) and size 20 x 8 become (20, 10) and 40 x 16.
Rect Sprite::getTextureRectInPixels() const
{
    const float scale = contentScale();
    return Rect(rect_.origin * scale, rect_.size * scale);
}

void Sprite::setFlippedX(bool flipped) { flippedX_ = flipped; }

void Sprite::setFlippedY(bool flipped) { flippedY_ = flipped; }

} // namespace engine
