#include "engine/Animation.h"

#include "engine/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits)
{
    if (!frame)
        return nullptr;
    auto* entry = new AnimationFrame();
    entry->frame_ = frame;
    entry->delayUnits_ = delayUnits;
    return autoreleased(entry);
}

// Has no frames and no delay, so its duration is 0 until it is filled.
Animation* Animation::create() { return createWithSpriteFrames({}, 0.0f, 1); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    auto* animation = new Animation();
    return autoreleasedIf(animation, animation->initWithSpriteFrames(frames, delayPerUnit, loops));
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // A null picture yields no entry and is skipped, so the list can be shorter than the input.
    if (AnimationFrame* entry = AnimationFrame::create(frame, 1.0f))
        frames_.emplace_back(entry);
}

bool Animation::addSpriteFrameWithFile(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture)
        return false;
    // The whole texture becomes one frame, with its rectangle in pixels.
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rectInPixels)
{
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rectInPixels));
}

float Animation::getTotalDelayUnits() const
{
    float units = 0.0f;
    for (const auto& frame : frames_)
        units += frame->getDelayUnits();
    return units;
}

// Covers one loop only; Animate multiplies by the loop count. Three one-unit frames at 0.2 s last
// 0.6 s, whatever loops_ says.
float Animation::getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

Animation* Animation::clone() const
{
    auto* copy = create();
    copy->frames_ = frames_; // frames are shared; they do not change
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

} // namespace engine
