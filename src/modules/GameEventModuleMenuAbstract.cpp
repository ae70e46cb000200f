#include "modules/GameEventModuleMenuAbstract.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "modules/OverlayParts.h"

namespace Kelo {

engine::Menu* GameEventModuleMenuAbstract::addMenu(int z, int tag)
{
    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    menu_->setContentSize(engine::Director::getInstance()->getVisibleSize());
    menu_->setEnabled(false);
    addChild(menu_, z, tag);
    return menu_;
}

engine::Menu* GameEventModuleMenuAbstract::addCloseMenu(int z, int tag, int closeTag, engine::Vec2 anchor, float y,
                                                        const engine::MenuItem::Callback& onClose)
{
    engine::Menu* closeMenu = addMenu(z, tag);
    closeMenu->addChild(OverlayParts::closeButton(onClose, anchor, y), 0, closeTag);
    return closeMenu;
}

void GameEventModuleMenuAbstract::suspend()
{
    GameEventModuleAbstract::suspend();
    // menu_ stays null until addMenu() has run, and these calls can come earlier, so each switch
    // tests it first.
    if (menu_)
        menu_->setEnabled(false);
}

void GameEventModuleMenuAbstract::resume()
{
    // isOpen is read after the base call, so the test sees the state which that call leaves
    // behind.
    GameEventModuleAbstract::resume();
    // Joining the scene also resumes the node; the menu stays off until the module opens.
    if (menu_ && isOpen)
        menu_->setEnabled(true);
}

void GameEventModuleMenuAbstract::presentBranch()
{
    GameEventModuleAbstract::presentBranch();
    if (menu_ && isOpen)
        menu_->setEnabled(false);
}

void GameEventModuleMenuAbstract::resignBranch()
{
    GameEventModuleAbstract::resignBranch();
    if (menu_ && isOpen)
        menu_->setEnabled(true);
}

} // namespace Kelo
