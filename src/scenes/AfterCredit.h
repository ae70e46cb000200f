#pragma once
// The epilogue after the credits, seen from the side: the hero and the monster reach the
// outside, the monster's father arrives for his boots and carries the hero off; the closing
// words, then the review scene. Its messages move on by themselves.

#include "scenes/Cutscene.h"

class AfterCredit : public Cutscene {
public:
    static constexpr int tagMenu = 1;
    static constexpr int tagWhite = 2;
    static constexpr int tagMessageLayer = 3;
    static constexpr int tagDragon = 4;
    static constexpr int tagDragonFly = 5;
    static constexpr int tagDragonSmall = 6;
    static constexpr int tagBoot = 7;
    static constexpr int tagSkip = 8;
    static constexpr int tagBg1 = 10;
    static constexpr int tagBg2 = 11;
    static constexpr int tagBg2_1 = 12;
    static constexpr int tagBg2_2 = 13;
    static constexpr int tagBg2_3 = 14;
    static constexpr int tagActionShake = 2;

    static constexpr int objectIdKodora = 191; // the monster wearing the boots
    static constexpr int objectIdKodoraNoBoot = 134;
    static constexpr int stayingMessageSequence = 17; // its message stays under the white
    static constexpr int lastSequence = 19;
    static constexpr float reviewTransition = 4.0f;

    static engine::Scene* createScene();
    static AfterCredit* create();

    void runEventSequence(int sequence) override;
    void onMessageEnded(engine::Ref* sender) override; // closes the message and goes on
    void skip(engine::Ref* sender) override;           // to the review scene
    void fadeVolume(float dt);

protected:
    void initSound() override;
    void initDisplay() override;
    void initListener() override {}
    int fieldImageTag() const override { return -1; } // a side view without a field
    int messageLayerTag() const override { return tagMessageLayer; }
    Kelo::StoryMessage::Pace messagePace() const override;

private:
    void arrive();
    void groundShakes();
    void bootsLost();
    void dragonSwoops();
    void calmDown();
    void closingWords();
    void flash(float delay, int times);
    void startFadeVolume(float interval);
    engine::Node* kodora() const;
};
