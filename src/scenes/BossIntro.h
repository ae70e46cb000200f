#pragma once
// The boss introduction: the hero reaches the boss's hall, his companions flee, his blows
// split the boss's costume and the little monster inside runs off; the whack-a-mole battle
// follows.

#include "scenes/Cutscene.h"

class BossIntro : public Cutscene {
public:
    static constexpr int tagFadeLayer = 1;
    static constexpr int tagFieldImage = 2;
    static constexpr int tagMessageLayer = 3;
    static constexpr int tagFake = 10;
    static constexpr int tagKodora = 11;
    static constexpr int tagBlueKodora = 12;
    static constexpr int tagFakeBack = 13;
    static constexpr int tagWhite = 14;
    static constexpr int lastSequence = 17;

    static engine::Scene* createScene();
    static BossIntro* create();

    void runEventSequence(int sequence) override;
    void skip(engine::Ref* sender) override; // thunder, then the battle

protected:
    void initSound() override;
    void initDisplay() override;
    int fieldImageTag() const override { return tagFieldImage; }
    int messageLayerTag() const override { return tagMessageLayer; }

private:
    void enterHero();
    void companionsJump();
    void companionsFlee();
    void heroSteps();
    void firstBlows();
    void costumeSplits();
    void kodoraHops(float height, int hops, float seconds);
    void playOpenSound();
};
