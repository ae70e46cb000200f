#pragma once
// The ad panel: four icon ads of the OS side over a dimmed stage, and a close button
// that hides them again and moves the queue on.

#include "modules/GameEventModuleMenuAbstract.h"

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleAd : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagImage = 1;
    static constexpr int tagMenu = 2;
    static constexpr int tagClose = 10;

    static GameEventModuleAd* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned

    bool init() override;
    void show();                       // the panel with the OS side's ad icons over it
    void dismiss(engine::Ref* sender); // hides the icons, closes and moves the queue on
    void shown(float dt);              // the open delay has passed: the close button works
};

} // namespace Kelo
