#pragma once
// A list of sprite frames shown one after another by Animate.

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits); // frame shown for delayUnits × delay per unit
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    float getDelayUnits() const { return delayUnits_; }

public:
    AnimationFrame() = default;

private:
    RefPtr<SpriteFrame> frame_;
    float delayUnits_ = 1.0f;
};

class Animation : public Ref {
public:
    static Animation* create(); // no frames, delay 0, one loop
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned loops = 1); // null frames are skipped
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);                  // appends frame (one delay unit)
    bool addSpriteFrameWithFile(const std::string& fileName); // appends the whole picture; false when missing
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rectInPixels);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; } // seconds per delay unit
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; } // times the frames are played by one Animate
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; } // show the sprite's earlier frame when done
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    float getTotalDelayUnits() const;
    float getDuration() const; // one loop, in seconds
    Animation* clone() const;  // an independent copy, autoreleased

public:
    Animation() = default;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
