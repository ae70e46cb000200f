#pragma once
// A still close-up hanging under the header over the dimmed stage; any tap closes it
// and moves the queue on.

#include "modules/GameEventModuleAbstract.h"

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleSimpleImage : public GameEventModuleAbstract {
public:
    static constexpr int tagImage = 1;
    static engine::Vec2 imagePosition; // where the picture hangs from its top centre; set by the stage

    static GameEventModuleSimpleImage* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int imageId = 0;                             // the picture on screen

    bool init() override;
    void show(int imageId); // the picture "image_<imageId>.png"
    void shown(float dt);   // the open delay has passed: a tap closes it
    void dismiss();         // closes the picture and moves the queue on

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
};

} // namespace Kelo
