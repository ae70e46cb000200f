#include "modules/GameEventModuleGimic.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Menu.h"
#include "engine/TextForms.h"
#include "events/GameEventModuleDelegate.h"
#include "events/ScriptCall.h"
#include "modules/OverlayParts.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/StagePicture.h"

#include <algorithm>

namespace Kelo {

namespace {

// The one-shot timers are named so that their callbacks can unschedule them by the same key.
const char* const shownKey = "shown";
const char* const collectKey = "onCollect";
constexpr float flashDuration = 0.1f;

} // namespace

engine::Vec2 GameEventModuleGimic::imagePosition;
int GameEventModuleGimic::succeededEventId = 0;

bool GameEventModuleGimic::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    OverlayParts::coverScreen(this);
    engine::Layer* buttons = engine::Layer::create();
    buttons->setPosition(0, 0);
    buttons->setContentSize(getContentSize());
    addChild(buttons, 500, tagButtonsLayer);
    addCloseMenu(600, tagMenu, tagClose, engine::Vec2(0.5f, 1), 0,
                 [this](engine::Ref* sender) { dismiss(sender); });
    setVisible(false);
    isOpen = false;
    return true;
}

bool GameEventModuleGimic::begin(int id, int recordId)
{
    gimicId = id;
    // The id is static, so a match left by an earlier gimmick must not survive into this one.
    succeededEventId = 0;
    if (recordId >= 0)
        return true;
    // Nothing is built yet, so there is nothing to clear. The caller has to return at once on
    // false, because the delegate has already been told to go on.
    suspend();
    delegate->launchNextEventOrFinish();
    return false;
}

void GameEventModuleGimic::showPicture(const std::string& sound)
{
    if (!sound.empty())
        engine::AudioEngine::getInstance().preloadEffect(sound);
    // The sheet has to be registered before the derived board asks for its frames through
    // addSprite.
    SpriteCacheCenter::getInstance()->registerPlist(StagePicture::format("gimic_images_%d.plist", gimicId));
    // Keeps a single child under tagImage, which picture() relies on, when the same layer is
    // opened again.
    clear();
    engine::Sprite* image = OverlayParts::picture(StagePicture::format("gimic_%d.png", gimicId));
    OverlayParts::hang(image, imagePosition);
    addChild(image, 200, tagImage);
    OverlayParts::placeUnder(menu()->getChildByTag(tagClose), image);
}

void GameEventModuleGimic::open(const char* moduleName)
{
    setVisible(true);
    announceOpened(moduleName, gimicId);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleGimic::shown(float)
{
    unschedule(shownKey);
    resume();
}

engine::Vec2 GameEventModuleGimic::pictureTopLeft() const
{
    // The picture hangs from its top centre, so its left edge lies half a width to the left: x 320
    // and width 500 give 70. Without a picture the width is 0 and the hanging point itself is
    // returned.
    const float width = picture() ? picture()->getContentSize().width : 0;
    return engine::Vec2(imagePosition.x - width * 0.5f, imagePosition.y);
}

engine::Sprite* GameEventModuleGimic::addSprite(const std::string& frame, const std::string& point, int tag)
{
    return addSprite(frame, engine::pointFromString(point), tag);
}

engine::Sprite* GameEventModuleGimic::addSprite(const std::string& frame, engine::Vec2 p, int tag)
{
    engine::Sprite* sprite = OverlayParts::frameSprite(frame);
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setPosition(pictureTopLeft() + engine::Vec2(p.x, -p.y));
    buttonsLayer()->addChild(sprite, 500, tag);
    return sprite;
}

engine::Sprite* GameEventModuleGimic::buttonSprite(int tag) const
{
    return static_cast<engine::Sprite*>(buttonsLayer()->getChildByTag(tag));
}

std::string GameEventModuleGimic::frameName(const char* pattern, int a) const
{
    return StagePicture::format(pattern, gimicId, a);
}

std::string GameEventModuleGimic::frameName(const char* pattern, int a, int b) const
{
    return StagePicture::format(pattern, gimicId, a, b);
}

void GameEventModuleGimic::playPress(const std::string& sound)
{
    if (!sound.empty())
        engine::AudioEngine::getInstance().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
}

void GameEventModuleGimic::flash(engine::Sprite* button, const std::string& offFrame, const std::string& onFrame)
{
    // A flash cut short could leave the pressed frame showing, so the unpressed one is put back
    // first; it is also the frame the new animation restores when it ends.
    button->stopAllActions();
    OverlayParts::showFrame(button, offFrame);
    engine::SpriteFrame* on = StagePicture::frame(onFrame);
    if (!on)
        return;
    engine::Animation* animation = engine::Animation::createWithSpriteFrames({on}, flashDuration, 1);
    animation->setRestoreOriginalFrame(true);
    button->runAction(engine::Animate::create(animation));
}

void GameEventModuleGimic::solved(int eventId)
{
    succeededEventId = eventId;
    // Touch handlers test this flag first, so no press can change the board or solve it again
    // during the delay.
    setTouchEnabled(false);
    // The close button is a tap too: giving up now would move the queue on and the
    // branch would still follow.
    menu()->setEnabled(false);
    scheduleOnce([this](float dt) { onCollect(dt); }, collectDelay, collectKey);
}

void GameEventModuleGimic::clear()
{
    removeChildByTag(tagImage);
    buttonsLayer()->removeAllChildren();
}

void GameEventModuleGimic::dismiss(engine::Ref*)
{
    clear();
    setRecordId(-1);
    suspend();
    // Called last, so that whatever it launches finds this gimmick already cleared and suspended.
    delegate->launchNextEventOrFinish();
}

void GameEventModuleGimic::onCollect(float)
{
    unschedule(collectKey);
    clear();
    suspend();
    setRecordId(0);
    ScriptCall::branch(delegate, succeededEventId);
    succeededEventId = 0;
}

// The size test also keeps std::equal from reading past the end of shown. A required {1, 2}
// matches a shown {1, 2, 5} but not {1}.
bool GameEventModuleGimic::shows(const std::vector<int>& required, const std::vector<int>& shown)
{
    // A solution naming more dials, panels or areas than there are can never be shown.
    return required.size() <= shown.size() && std::equal(required.begin(), required.end(), shown.begin());
}

bool GameEventModuleGimic::usesTodaysDate(int floor, int id)
{
    return floor == datedFloor && id == datedGimicId;
}

void GameEventModuleGimic::setToTodaysDate(std::vector<int>& code)
{
    // A shorter code keeps its table values; a longer one keeps its elements from the fifth on.
    if (code.size() < 4)
        return;
    const std::tm today = engine::Clock::getInstance().localNow();
    // tm_mon counts from 0. Leading zeros stay as digits of their own, so 7 March gives 0, 3, 0,
    // 7.
    const int month = today.tm_mon + 1;
    const int day = today.tm_mday;
    code[0] = month / 10;
    code[1] = month % 10;
    code[2] = day / 10;
    code[3] = day % 10;
}

} // namespace Kelo
