#pragma once
// The button menus of the menu and story scenes: one menu over the whole screen whose
// buttons are placed by an anchor point in screen points.

#include "engine/MenuItem.h"

#include <initializer_list>

namespace engine {
class Menu;
}

namespace Kelo {

class SceneMenu {
public:
    static constexpr float edgeMargin = 8.0f; // no button touches the screen's edge, where fingers miss it

    // Gives the button its anchor, position and (unless INVALID_TAG) tag; returns it.
    static engine::MenuItem* place(engine::MenuItem* item, engine::Vec2 anchor, float x, float y,
                                   int tag = engine::Node::INVALID_TAG);
    static engine::Menu* fullScreen(std::initializer_list<engine::MenuItem*> items); // at (0,0), the visible size
};

} // namespace Kelo
