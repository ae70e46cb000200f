#pragma once
// After the battle, when the monster was spared: it thanks the hero and leads him to the
// way out; the farewell follows.

#include "scenes/Cutscene.h"

class AfterBoss : public Cutscene {
public:
    static constexpr int tagFieldImage = 1;
    static constexpr int tagMessageLayer = 2;
    static constexpr int lastSequence = 7;

    static engine::Scene* createScene();
    static AfterBoss* create();

    void runEventSequence(int sequence) override;
    void skip(engine::Ref* sender) override;

protected:
    void initSound() override;
    void initDisplay() override;
    int fieldImageTag() const override { return tagFieldImage; }
    int messageLayerTag() const override { return tagMessageLayer; }
};
