#pragma once
// An overlay whose choices are menu buttons: the menu is switched on and off together
// with the module, so its buttons work only while the module takes touches.

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "modules/GameEventModuleAbstract.h"

namespace engine {
class Menu;
}

namespace Kelo {

class GameEventModuleMenuAbstract : public GameEventModuleAbstract {
public:
    void suspend() override;       // closed: the menu is off too
    void resume() override;        // open: the menu is on
    void presentBranch() override; // a branch runs over the module: the menu is off
    void resignBranch() override;  // the branch ended: an open module's menu is on again

protected:
    // Adds the module's menu, covering the visible size, switched off until the module opens.
    engine::Menu* addMenu(int z, int tag);
    // Adds the module's menu holding only its close button (tagged closeTag, anchored at anchor,
    // at height y, centred across the screen), which calls onClose.
    engine::Menu* addCloseMenu(int z, int tag, int closeTag, engine::Vec2 anchor, float y,
                               const engine::MenuItem::Callback& onClose);
    engine::Menu* menu() const { return menu_; }

private:
    engine::Menu* menu_ = nullptr; // a child of the module
};

} // namespace Kelo
