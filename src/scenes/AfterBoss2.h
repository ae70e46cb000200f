#pragma once
// The farewell at the way out: the companions are back, the monster says goodbye and the
// hero leaves the tower; the staff credits follow. The after-boss music keeps playing.

#include "scenes/Cutscene.h"

class AfterBoss2 : public Cutscene {
public:
    static constexpr int tagFieldImage = 1;
    static constexpr int tagMessageLayer = 2;
    static constexpr int lastSequence = 9;
    static constexpr float creditTransition = 8.0f;

    static engine::Scene* createScene();
    static AfterBoss2* create();

    void runEventSequence(int sequence) override;
    void skip(engine::Ref* sender) override; // the music fades while the credits fade in
    void fadeVolume(float dt);

protected:
    void initDisplay() override;
    int fieldImageTag() const override { return tagFieldImage; }
    int messageLayerTag() const override { return tagMessageLayer; }

private:
    void arrive();
    void kodoraLooksAround();
    void partWays();
};
