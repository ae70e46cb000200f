#pragma once
// Read-only views of the running game for the runner: which scene runs, the stage and its
// overlays, whether the game now waits for the player, and the saved record.

#include "data/PlayerStruct.h"

#include <optional>
#include <string>
#include <vector>

class SceneAbstract;
class Stage;

namespace engine {
class Node;
class Scene;
}

namespace Kelo {
class GameEventModuleAbstract;
struct GameObjectStruct;
}

class RunnerProbe {
public:
    struct Overlay {
        const char* module; // the name in "overlay" events
        int tag;            // the module's tag on the stage
    };
    static const std::vector<Overlay>& overlays(); // every overlay module the stage holds

    static bool inTransition();         // a transition scene runs
    static SceneAbstract* sceneLayer(); // the game's layer of the running scene (the incoming one during a transition)
    static Stage* stage();              // that layer when it is a stage
    static std::string sceneName();     // "" when no scene of the game runs
    static int sceneFloor();

    // True when the game waits for the player; otherwise `busy` says what still runs.
    static bool isWaiting(std::string* busy = nullptr);
    static bool takesTouches(const Kelo::GameEventModuleAbstract& module);                            // open, shown and listening
    static Kelo::GameEventModuleAbstract* openOverlay(const Stage& stage, const std::string& module); // nullptr unless open
    static std::vector<std::string> openOverlays(const Stage& stage);                                 // names of the open modules
    static const Kelo::GameObjectStruct* object(int objectId);                                        // the floor's record of that object; nullptr when none

    static bool isShown(const engine::Node* node);     // the node and all its parents are visible
    static std::optional<Kelo::PlayerStruct> player(); // the saved record; none before it exists (nothing is created)
};
