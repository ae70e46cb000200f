#pragma once
// The invisible timer behind every timed pause of the queue: when the time is up it
// moves the queue on. A second wait while one is pending replaces it, so the queue
// moves on once.

#include "modules/GameEventModuleAbstract.h"

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleWait : public GameEventModuleAbstract {
public:
    static GameEventModuleWait* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned

    bool init() override;
    void wait(float seconds); // moves the queue on after seconds (0: the next tick)
    void waited(float dt);    // the time is up: the queue moves on

    // Never shown and never touched: opening and closing change nothing.
    void suspend() override {}
    void resume() override;
    void presentBranch() override {}
    void resignBranch() override {}
};

} // namespace Kelo
