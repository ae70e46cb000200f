#pragma once
// The first screen on Android: the splash picture for 3 s, then a 1 s fade to the title.

#include "app/SceneAbstract.h"

namespace engine {
class Scene;
}

class Splash : public SceneAbstract {
public:
    static engine::Scene* createScene(); // an engine scene holding one Splash
    static Splash* create();             // autoreleased, or nullptr when init fails

    bool init() override;
    void onEnterTransitionDidFinish() override; // starts the 3 s timer to the title
    void txToTitle(float dt);                   // replaces the splash with the title

    static constexpr float displaySeconds = 3.0f;
    static constexpr float fadeSeconds = 1.0f;
};
