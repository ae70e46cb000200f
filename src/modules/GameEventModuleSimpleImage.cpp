/*
 * Shows one picture over the dimmed stage until a tap. show() puts the picture in and schedules
 * shown(), which resumes the module after the open delay; a touch on the open module then calls
 * dismiss(), which closes it and moves the queue on.
 */
#include "modules/GameEventModuleSimpleImage.h"

#include "events/GameEventModuleDelegate.h"
#include "modules/OverlayParts.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {
const char* const shownKey = "shown";
}

engine::Vec2 GameEventModuleSimpleImage::imagePosition;

GameEventModuleSimpleImage* GameEventModuleSimpleImage::create()
{
    return engine::createAutoreleased<GameEventModuleSimpleImage>();
}

bool GameEventModuleSimpleImage::init()
{
    if (!GameEventModuleAbstract::init())
        return false;
    OverlayParts::coverScreen(this);
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleSimpleImage::show(int id)
{
    imageId = id;
    // Showing an image over an earlier one replaces it instead of stacking a second child under
    // the same tag.
    removeChildByTag(tagImage);
    engine::Sprite* picture = OverlayParts::picture(StagePicture::format("image_%d.png", id));
    OverlayParts::hang(picture, imagePosition);
    addChild(picture, 500, tagImage);
    setVisible(true);
    announceOpened("SimpleImage", id);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleSimpleImage::shown(float)
{
    unschedule(shownKey);
    resume();
}

void GameEventModuleSimpleImage::dismiss()
{
    removeChildByTag(tagImage);
    // Suspended before the launch, so a next event that shows an image here is not closed again.
    suspend();
    delegate->launchNextEventOrFinish();
}

void GameEventModuleSimpleImage::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*)
{
    if (isTouchEnabled() && isOpen)
        dismiss();
}

} // namespace Kelo
