#pragma once
// An animated close-up from the floor's animation table, played from the floor's sheet
// over the dimmed stage; only its close button closes it. An animation the table does
// not hold closes the overlay at once and lets the queue go on.

#include "modules/GameEventModuleMenuAbstract.h"

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleSimpleAnimationImage : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagImage = 1;
    static constexpr int tagMenu = 2;
    static constexpr int tagClose = 10;
    static engine::Vec2 imagePosition; // where the picture hangs from its top centre; set by the stage

    // Keys of an entry of "animation_image_<floor>.plist".
    static constexpr const char* columnAnimationId = "animationId";
    static constexpr const char* columnDefaultFrame = "defaultFrame";
    static constexpr const char* columnDelayPerUnit = "delayPerUnit";
    static constexpr const char* columnRestoreOriginalFrame = "restoreOriginalFrame";
    static constexpr const char* columnFrames = "frames";
    static constexpr const char* columnRepeat = "repeat";

    static GameEventModuleSimpleAnimationImage* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int animationId = 0;                         // the animation on screen

    bool init() override;
    void show(int floor, int animationId); // entry animationId of "animation_image_<floor>.plist"
    void shown(float dt);                  // the open delay has passed: the close button works
    void dismiss(engine::Ref* sender);     // stops the animation, closes and moves the queue on
};

} // namespace Kelo
