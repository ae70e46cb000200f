#pragma once
// The last screen of the story: thanks, a button to the game's store page for a review and
// a button back to the title.

#include "app/SceneAbstract.h"

namespace engine {
class Ref;
class Scene;
}

class Review : public SceneAbstract {
public:
    static constexpr float titleFade = 3.0f;

    static engine::Scene* createScene();
    static Review* create();

    bool init() override;
    void initSound();
    void initDisplay();
    void onEnterTransitionDidFinish() override; // starts the music

    void onReview(engine::Ref* sender); // opens the store page; the scene stays
    void onTitle(engine::Ref* sender);
};
