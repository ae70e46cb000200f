#pragma once
// The opening story before a new game's first floor: six animated picture pages and seven
// text pages, one every 9 s with half-second cross-fades over a fixed background, then
// floor 1. The skip button ends it at any moment.

#include "app/SceneAbstract.h"

namespace engine {
class Ref;
class Scene;
}

class Prologue : public SceneAbstract {
public:
    static constexpr float fadeDuration = 0.5f;
    static constexpr float delayPerPage = 8.0f;
    static constexpr int textPages = 7;
    static constexpr int imagePages = 6;
    static constexpr int tagBg = 1;
    static constexpr float finishFade = 2.0f;

    static engine::Scene* createScene();
    static Prologue* create();

    bool init() override;
    void initSound();
    void initDisplay();
    void onEnterTransitionDidFinish() override; // builds the pages and starts their timing

    void skip(engine::Ref* sender);
    void onPrologueFinished(engine::Ref* sender); // stops the music and fades into floor 1

private:
    static float pageStart(int page); // seconds from the entry until page (from 1) fades in
    void addImagePage(int page, float backgroundY, float hangHeight);
    void addTextPage(int page);

    bool finished_ = false;
};
