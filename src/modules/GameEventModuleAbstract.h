#pragma once
// The base of the overlays that the command queue opens on the stage.
//
// A module is a layer the stage creates once per floor and reuses: hidden and deaf to
// touches until a command asks it to show an entry, then open until the player is done.
// While a branch runs over an open module it stays visible but ignores touches.

#include "engine/Layer.h"

#include <vector>

namespace engine {
class Touch;
class Event;
}

namespace Kelo {

class GameEventModuleAbstract : public engine::Layer {
public:
    bool isOpen = false;               // on screen and meant to take input

    virtual void suspend();            // close: hidden, no touches
    virtual void resume();             // open: shown, taking touches
    virtual void presentBranch();      // an open module stops taking touches while a branch runs
    virtual void resignBranch();       // an open module takes touches again when the branch ends

    bool init() override;              // true; touches arrive all at once and start switched off

    // The four multi-touch handlers; a module that ignores touches keeps the empty bodies.
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

protected:
    bool takesTouches() const;         // whether touches reach the handlers now
    void setTakesTouches(bool takes);

    // Every overlay announces itself the same way when it opens: an "overlay"
    // trace with its module name ("Message", "Shop", ...) and the entry shown.
    static void announceOpened(const char* moduleName, int id);
};

} // namespace Kelo
