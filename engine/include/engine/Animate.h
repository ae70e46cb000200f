#pragma once
// Shows an Animation's frames on a Sprite; lasts loops × the animation's duration.
// Each frame appears on the step that reaches its start time.

#include "engine/ActionInterval.h"
#include "engine/Animation.h"

#include <vector>

namespace engine {

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation); // nullptr for a null animation
    bool initWithAnimation(Animation* animation);

    void startWithTarget(Node* target) override; // target must be a Sprite
    void update(float progress) override;
    void stop() override; // restores the original frame if the animation asks
    Animate* clone() const override;
    Animation* getAnimation() const { return animation_.get(); }
    int getCurrentFrameIndex() const { return nextFrame_ - 1; } // last frame shown, -1 before the first

private:
    RefPtr<Animation> animation_;
    std::vector<double> splitTimes_; // start of each frame, as a fraction of one loop
    RefPtr<SpriteFrame> originalFrame_;
    int nextFrame_ = 0;
    unsigned executedLoops_ = 0;
};

} // namespace engine
