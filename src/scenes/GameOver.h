#pragma once
// The end of the story when the player finishes the monster off: a picture and a button
// back to the title. The player record is left as it is.

#include "app/SceneAbstract.h"

namespace engine {
class Ref;
class Scene;
}

class GameOver : public SceneAbstract {
public:
    static engine::Scene* createScene();
    static GameOver* create();

    bool init() override;
    void initDisplay();
    void title(engine::Ref* sender);
};
