/*
 * Keeps an overlay's open state, visibility and touch input in step. suspend() and resume() switch
 * the three together, while the branch calls change touches alone and leave isOpen as it was. The
 * entering_ mark separates a resume() caused by joining the scene from one meant to open the
 * module.
 */
#include "modules/GameEventModuleAbstract.h"

#include "engine/Trace.h"

namespace Kelo {

bool GameEventModuleAbstract::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchMode(TouchMode::ALL_AT_ONCE);
    setTouchEnabled(false);
    return true;
}

void GameEventModuleAbstract::onEnter()
{
    // The node's life cycle calls resume() when it joins the scene; that must not open the overlay.
    entering_ = true;
    engine::Layer::onEnter();
    entering_ = false;
}

void GameEventModuleAbstract::suspend()
{
    isOpen = false;
    setVisible(false);
    setTouchEnabled(false);
}

void GameEventModuleAbstract::resume()
{
    // The node itself is resumed in both cases, so this call must stay ahead of the early return.
    engine::Layer::resume();
    if (entering_) {
        return;
    }
    isOpen = true;
    setVisible(true);
    setTouchEnabled(true);
}

void GameEventModuleAbstract::presentBranch()
{
    if (isOpen) {
        setTouchEnabled(false);
    }
}

void GameEventModuleAbstract::resignBranch()
{
    // Without this test a module closed during the branch would start taking touches while hidden.
    if (isOpen) {
        setTouchEnabled(true);
    }
}

void GameEventModuleAbstract::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
void GameEventModuleAbstract::onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
void GameEventModuleAbstract::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
void GameEventModuleAbstract::onTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}

void GameEventModuleAbstract::announceOpened(const char* moduleName, int id)
{
    if (engine::Trace::enabled()) {
        engine::Trace::emit("overlay", engine::ValueMap{{"module", engine::Value(moduleName)}, {"id", engine::Value(id)}});
    }
}

} // namespace Kelo
