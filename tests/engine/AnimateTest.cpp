#include "EngineScene.h"

#include <vector>

using namespace engine;

namespace {

class AnimateTest : public EngineScene {
protected:
    void SetUp() override
    {
        EngineScene::SetUp();
        Texture2D* texture = Texture2D::createWithSize("walk", 64, 16);
        for (int i = 0; i < 4; ++i)
            frames.emplace_back(SpriteFrame::createWithTexture(texture, Rect(i * 16.0f, 0, 16, 16)));
        sprite = Sprite::createWithSpriteFrame(frames[3].get()); // the frame shown before any animation
        scene_->addChild(sprite);
    }

    void TearDown() override
    {
        frames.clear();
        EngineScene::TearDown();
    }

    Animation* animation(float delay, unsigned loops, bool restore)
    {
        Animation* a = Animation::createWithSpriteFrames({frames[0].get(), frames[1].get(), frames[2].get()}, delay, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    int shown() const
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i].get()))
                return static_cast<int>(i);
        // -1 means the sprite displays none of the four frames.
        return -1;
    }

    std::vector<RefPtr<SpriteFrame>> frames;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesChangeOnTheStepThatReachesThemAcrossLoops)
{
    sprite->runAction(Animate::create(animation(0.1f, 2, false)));
    // Expected frame after each step 1..37 (0.1 s = 6 steps per frame, 2 loops of 3 frames).
    std::vector<int> seen;
    for (int i = 0; i < 37; ++i) {
        step();
        seen.push_back(shown());
    }
    // Step 6 already reaches 0.1 s, so frame 0 is seen for five steps only; the second loop begins
    // on step 18, and frame 2 stays once the 36 steps are over.
    const std::vector<int> expected = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0,
                                       1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnlyWhenAsked)
{
    for (bool restore : {true, false}) {
        sprite->setSpriteFrame(frames[3].get());
        sprite->runAction(Animate::create(animation(0.05f, 3, restore)));
        // At 3 steps per frame the three loops last 27 steps: step 10 is inside the second loop,
        // step 40 well past the end.
        step(10);
        EXPECT_NE(shown(), 3) << restore;
        step(30);
        EXPECT_EQ(shown(), restore ? 3 : 2) << restore;
    }
}

TEST_F(AnimateTest, StoppingEarlyAlsoRestores)
{
    Action* walk = sprite->runAction(RepeatForever::create(Animate::create(animation(0.3f, 1, true))));
    // A frame lasts 18 steps here, so step 25 falls within frame 1.
    step(25);
    EXPECT_EQ(shown(), 1);
    sprite->stopAction(walk);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, RunsForeverInASteadyRhythm)
{
    sprite->runAction(RepeatForever::create(Animate::create(animation(0.1f, 1, false))));
    std::vector<int> changes;
    int last = shown();
    for (int i = 1; i <= 72; ++i) {
        step();
        if (shown() != last)
            changes.push_back(i);
        last = shown();
    }
    // Step 1 replaces frame 3 by frame 0; the restarts at 18, 36, 54 and 72 cost no extra step.
    EXPECT_EQ(changes, (std::vector<int>{1, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72}));
}

} // namespace
