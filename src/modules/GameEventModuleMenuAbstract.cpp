#include "modules/GameEventModuleMenuAbstract.h"

#include "engine/Director.h"
#include "engine/Menu.h"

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

void GameEventModuleMenuAbstract::suspend()
{
    GameEventModuleAbstract::suspend();
    if (menu_)
        menu_->setEnabled(false);
}

void GameEventModuleMenuAbstract::resume()
{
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
