#include "modules/GameEventModuleAccessibleImage.h"

#include "data/ModelAccessibleImage.h"
#include "engine/Menu.h"
#include "engine/TextForms.h"
#include "engine/Touch.h"
#include "events/GameEventModuleDelegate.h"
#include "events/GameEventStageAbstract.h"
#include "events/ScriptCall.h"
#include "modules/OverlayParts.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {
const char* const shownKey = "shown";
}

engine::Vec2 GameEventModuleAccessibleImage::imagePosition;

GameEventModuleAccessibleImage* GameEventModuleAccessibleImage::create()
{
    return engine::createAutoreleased<GameEventModuleAccessibleImage>();
}

bool GameEventModuleAccessibleImage::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    OverlayParts::coverScreen(this);
    addCloseMenu(500, tagMenu, tagClose, engine::Vec2(0.5f, 1), 0,
                 [this](engine::Ref* sender) { dismiss(sender); });
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleAccessibleImage::show(int floor, int id)
{
    imageId = id;
    const AccessibleImageStruct record = ModelAccessibleImage::find(floor, id);
    recordId = record.imageId;
    reactRects = record.reactRects;
    // A missing entry comes back with a negative id. The queue is moved on here because no picture
    // will appear whose closing could do it.
    if (recordId < 0) {
        suspend();
        delegate->launchNextEventOrFinish();
        return;
    }

    // An earlier picture may still hang under this tag when a branch shows another entry.
    removeChildByTag(tagImage);
    engine::Sprite* picture = OverlayParts::picture(StagePicture::format("image_%d.png", id));
    OverlayParts::hang(picture, imagePosition);
    addChild(picture, 500, tagImage);
    setVisible(true);
    announceOpened("AccessibleImage", id);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

// Taps are refused until now, as isOpen stays false during the delay on a first opening.
void GameEventModuleAccessibleImage::shown(float)
{
    unschedule(shownKey);
    resume();
    if (engine::Node* picture = getChildByTag(tagImage))
        OverlayParts::placeUnder(menu()->getChildByTag(tagClose), picture);
}

const ReactRectStruct* GameEventModuleAccessibleImage::areaAt(engine::Vec2 point, int selectedItemId) const
{
    // Item 0 in an area accepts whatever is selected. The first match wins, so an area for one
    // item must stand before a general one that overlaps it.
    for (const ReactRectStruct& area : reactRects)
        if ((area.itemId == 0 || area.itemId == selectedItemId) && engine::rectFromString(area.rect).containsPoint(point))
            return &area;
    return nullptr;
}

void GameEventModuleAccessibleImage::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    const engine::Node* picture = getChildByTag(tagImage);
    if (!isTouchEnabled() || !isOpen || !picture || touches.empty())
        return;
    const int selected = delegate->getSelectedItemId();
    const engine::Vec2 touch = touches.front()->getLocation();
    const engine::Vec2 inPicture(touch.x - (imagePosition.x - picture->getContentSize().width * 0.5f),
                                 imagePosition.y - touch.y);
    const ReactRectStruct* found = areaAt(inPicture, selected);
    if (!found)
        return;
    // The branch may reopen this module on other areas; keep the tapped one.
    const ReactRectStruct area = *found;
    if (area.eventId > 0) {
        ScriptCall::branch(delegate, area.eventId);
        if (area.dismiss) {
            close();
            // A branch that appended nothing, or ran to its end while the picture was still
            // up, leaves nobody to move the queue on: the picture does it.
            if (GameEventStageAbstract::branchEventSequence.empty())
                delegate->launchNextEventOrFinish();
        }
    } else if (area.dismiss) {
        dismiss(nullptr);
    }
}

void GameEventModuleAccessibleImage::close()
{
    removeChildByTag(tagImage);
    recordId = -1;
    suspend();
}

void GameEventModuleAccessibleImage::dismiss(engine::Ref*)
{
    // Closing comes first, because the next step in the queue may open this same module again.
    close();
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
