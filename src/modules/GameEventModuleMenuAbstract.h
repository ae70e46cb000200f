#pragma once
// An overlay whose choices are menu buttons: the menu is switched on and off together
// with the module, so its buttons work only while the module takes touches.

#include "modules/GameEventModuleAbstract.h"

namespace engine {
class Menu;
}

namespace Kelo {

class GameEventModuleMenuAbstract : public GameEventModuleAbstract {
public:
    void suspend() override;               // closed: the menu is off too
    void resume() override;                // open: the menu is on
    void presentBranch() override;         // a branch runs over the module: the menu is off
    void resignBranch() override;          // the branch ended: an open module's menu is on again

protected:
    // Adds the module's menu, covering the visible size, switched off until the module opens.
    engine::Menu* addMenu(int z, int tag);
    engine::Menu* menu() const { return menu_; }

private:
    engine::Menu* menu_ = nullptr;         // a child of the module
};

} // namespace Kelo
