#include "engine/Animate.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    auto* animate = new Animate();
    return autoreleasedIf(animate, animate->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (!animation)
        return false;
    animation_ = animation;
    splitTimes_.clear();
    double units = 0.0;
    for (const auto& frame : animation->getFrames()) {
        // Stored before the frame's own delay is added, so it is a start time. Delays of 1, 2 and
        // 1 units at 0.1 s give 0, 0.1 and 0.3.
        splitTimes_.push_back(units * animation->getDelayPerUnit());
        units += frame->getDelayUnits();
    }
    // A loop count of 0 plays once.
    const unsigned loops = std::max(1u, animation->getLoops());
    return ActionInterval::initWithDuration(animation->getDuration() * static_cast<float>(loops));
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalFrame_.reset();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && animation_->getRestoreOriginalFrame())
        originalFrame_ = sprite->getSpriteFrame();
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty())
        return;
    const unsigned loops = std::max(1u, animation_->getLoops());
    const double loopLength = animation_->getDuration();
    const double time = static_cast<double>(progress) * duration_;

    unsigned loop = loops - 1;
    double local = loopLength; // the end: every frame of the last loop is due
    if (loopLength > TIME_TOLERANCE && progress < 1.0f) {
        loop = std::min(loops - 1, static_cast<unsigned>(std::floor((time + TIME_TOLERANCE) / loopLength)));
        local = time - loop * loopLength;
    }
    if (loop > executedLoops_) {
        executedLoops_ = loop;
        nextFrame_ = 0;
    }
    // Each frame shows on the step that reaches its start time.
    const int count = static_cast<int>(frames.size());
    int due = nextFrame_;
    while (due < count && splitTimes_[due] <= local + TIME_TOLERANCE)
        ++due;
    if (due > nextFrame_) {
        sprite->setSpriteFrame(frames[due - 1]->getSpriteFrame());
        nextFrame_ = due;
    }
}

void Animate::stop()
{
    if (auto* sprite = dynamic_cast<Sprite*>(target_))
        if (originalFrame_)
            sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(animation_->clone()); }

} // namespace engine
