/*
 * Sets up buttons and the menu that holds them, so that scenes can lay buttons out in screen
 * coordinates.
 */
#include "scenes/SceneMenu.h"

#include "stage/StageLayout.h"

#include "engine/Menu.h"

namespace Kelo {

engine::MenuItem* SceneMenu::place(engine::MenuItem* item, engine::Vec2 anchor, float x, float y, int tag)
{
    item->setAnchorPoint(anchor);
    item->setPosition(x, y);
    if (tag != engine::Node::INVALID_TAG)
        item->setTag(tag);
    return item;
}

engine::Menu* SceneMenu::fullScreen(std::initializer_list<engine::MenuItem*> items)
{
    engine::Menu* menu = engine::Menu::create(items);
    // With the menu's origin in the screen's corner, an item's position is also its screen
    // position.
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    menu->setPosition(0.0f, 0.0f);
    menu->setContentSize(StageLayout::visibleSize());
    return menu;
}

} // namespace Kelo
