#include "modules/GameEventModuleAd.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "events/GameEventModuleDelegate.h"
#include "modules/OverlayParts.h"
#include "platform/OSHandler.h"
#include "stage/StageLayout.h"

namespace Kelo {

namespace {

const char* const shownKey = "shown";
constexpr float panelBottom = 58;
constexpr float closeAbovePanel = 92;

struct SpotIcon {
    float x;
    float y;
    int tag;
    bool load; // only the last asks the OS side to load the icons
};
// The load mark sits on the last row because show() walks the table in order, so the other three
// are placed before loading is asked for.
const SpotIcon spotIcons[] = {{80, 140, 1, false}, {180, 140, 2, false}, {80, 220, 3, false}, {180, 220, 4, true}};

} // namespace

GameEventModuleAd* GameEventModuleAd::create()
{
    return engine::createAutoreleased<GameEventModuleAd>();
}

bool GameEventModuleAd::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(OverlayParts::backdrop(), 200);
    engine::Sprite* panel = OverlayParts::picture("event_ad_bg.png");
    panel->setAnchorPoint(engine::Vec2(0.5f, 0));
    panel->setPosition(visible.width * 0.5f, panelBottom);
    addChild(panel, 300, tagImage);
    // The button is placed from the panel's lower edge: 58 + 92 = 150.
    addCloseMenu(500, tagMenu, tagClose, engine::Vec2(0.5f, 0), panel->getPositionY() + closeAbovePanel,
                 [this](engine::Ref* sender) { dismiss(sender); });
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleAd::show()
{
    // The icons move with the band for icon ads that the tall layout adds at the top.
    const float band = StageLayout::extraBand();
    for (const SpotIcon& icon : spotIcons)
        OSHandler::showSpotIcon(icon.x, icon.y + band, icon.tag, icon.load);
    announceOpened("Ad", 0);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleAd::shown(float)
{
    unschedule(shownKey);
    resume();
}

void GameEventModuleAd::dismiss(engine::Ref*)
{
    // Uses the same table as show(), so the tags match those the icons were shown with.
    for (const SpotIcon& icon : spotIcons)
        OSHandler::hideSpotIcon(icon.tag);
    suspend();
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
