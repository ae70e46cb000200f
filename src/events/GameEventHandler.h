#pragma once
// Keeps the floor script in use. The stage reaches the script through it; the overlay
// modules get the script as their delegate when the stage builds them.

#include "engine/Ref.h"

namespace Kelo {

class GameEventStageAbstract;

class GameEventHandler : public engine::Ref {
public:
    // The current script; creates the one of `floor` when there is none. A current
    // script is returned whatever its floor. Null for a floor that has no script.
    static GameEventStageAbstract* getEventInstance(int floor);
    static void releaseEventInstance(); // gives up the hold on the current script
    static void clearEventSequence();   // empties both command sequences and their indexes

private:
    static GameEventStageAbstract* instance; // retained while current
};

} // namespace Kelo
