/*
 * Turns a repeating timer into a single delayed call that moves the queue on, using one fixed key
 * for the timer.
 */
#include "modules/GameEventModuleWait.h"

#include "events/GameEventModuleDelegate.h"

namespace Kelo {

namespace {
const char* const waitedKey = "waited";
}

GameEventModuleWait* GameEventModuleWait::create()
{
    return engine::createAutoreleased<GameEventModuleWait>();
}

bool GameEventModuleWait::init()
{
    if (!GameEventModuleAbstract::init()) {
        return false;
    }
    setContentSize(engine::Size(1, 1));
    return true;
}

void GameEventModuleWait::resume()
{
    // Only the node's own life cycle: the wait module never opens.
    engine::Layer::resume();
}

void GameEventModuleWait::wait(float seconds)
{
    schedule([this](float dt) { waited(dt); }, seconds, waitedKey);
}

void GameEventModuleWait::waited(float)
{
    // The timer repeats until unscheduled. This comes before the launch because the next event may
    // call wait() again under the same key, and unscheduling later would cancel that new wait.
    unschedule(waitedKey);
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
