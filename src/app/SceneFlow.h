#pragma once
// The scene changes that start-up and the splash make, kept in one place.

namespace engine {
class Scene;
}

namespace Kelo {

class SceneFlow {
public:
    static engine::Scene* createTitleScene(); // a new title scene
    static void showTitle(float fadeSeconds); // replaces the running scene with the title under a fade
};

} // namespace Kelo
