#pragma once
// The base of the overlays that the command queue opens on the stage.
//
// A module is a layer the stage creates once per floor and reuses: hidden and deaf to
// touches until a command asks it to show an entry, then open until the player is done.
// While a branch runs over an open module it stays visible but ignores touches.

#include "engine/Layer.h"

#include <vector>

namespace Kelo {

class GameEventModuleAbstract : public engine::Layer {
public:
    bool isOpen = false; // on screen and meant to take input

    virtual void suspend(); // close: hidden, no touches
    // Open: shown, taking touches. The node's life cycle also calls resume() when the
    // module joins the scene; then it only resumes the node and the module stays closed,
    // so an override calls this first and switches its own parts on only when isOpen.
    void resume() override;
    virtual void presentBranch(); // an open module stops taking touches while a branch runs
    virtual void resignBranch();  // an open module takes touches again when the branch ends

    bool init() override;    // true; touches arrive all at once and start switched off
    void onEnter() override; // joining the scene resumes the node but opens nothing

    // The four multi-touch handlers; a module that ignores touches keeps these empty bodies.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    // Every overlay announces itself the same way when it opens: an "overlay"
    // trace with its module name ("Message", "Shop", ...) and the entry shown.
    static void announceOpened(const char* moduleName, int id);

private:
    bool entering_ = false; // inside onEnter, where resume() only resumes the node
};

} // namespace Kelo
