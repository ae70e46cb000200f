/*
 * Steps the director's main loop until maxSteps is reached or keepGoing says no, with the render
 * hook detached meanwhile.
 */
#include "engine/HeadlessLoop.h"

#include "engine/Director.h"

namespace engine {

unsigned HeadlessLoop::run(unsigned maxSteps, const std::function<bool()>& keepGoing)
{
    Director* director = Director::getInstance();
    auto hook = director->getRenderHook();
    director->setRenderHook(nullptr);
    unsigned steps = 0;
    // keepGoing is asked before each step, so zero steps are possible; an empty function counts as
    // yes.
    while (steps < maxSteps && (!keepGoing || keepGoing())) {
        director->mainLoop();
        ++steps;
    }
    director->setRenderHook(hook);
    return steps;
}

} // namespace engine
