#pragma once
// The scenes a floor leads to that are built outside the stage. Each is made in one place
// so that the stage never names those scene classes itself; nullptr means the scene is not
// part of this build yet and the stage stays where it is. Also how a scene outside the floors
// lets go of the last floor's script, which only the stage holds.

namespace engine {
class Scene;
}

namespace Kelo {

class StageExits {
public:
    static engine::Scene* title();
    static engine::Scene* interval(unsigned int clearedFloor); // leads on to the next floor
    static engine::Scene* bossIntro();

    // Gives up the floor script still held from the last floor played (none: nothing).
    static void releaseFloorScript();
};

} // namespace Kelo
