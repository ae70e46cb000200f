#include "scenes/Title.h"

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "platform/LogSender.h"
#include "platform/OSHandler.h"
#include "scenes/FloorSelect.h"
#include "scenes/Prologue.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "scenes/SocialShare.h"
#include "scenes/StoreLinks.h"
#include "stage/Instruction.h"
#include "stage/Stage.h"
#include "stage/StageExits.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <string>

using Kelo::StagePicture;

namespace {

const engine::Size wideButton(192.0f, 40.0f);
const engine::Size squareButton(48.0f, 48.0f);
const engine::Size wallButton(128.0f, 36.0f);
const engine::Size promotionButton(36.0f, 36.0f);

void fadeTo(engine::Scene* scene, float seconds)
{
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(seconds, scene));
}

constexpr int bossFloor = Kelo::ModelPlayer::bossFloor;
constexpr float waitSeconds = 0.2f;
const char* const waitKey = "wait-for-save";

} // namespace

engine::Scene* Title::createScene()
{
    return sceneWith(create());
}

Title* Title::create()
{
    return engine::createAutoreleased<Title>();
}

bool Title::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    if (Kelo::Sqlite::getInstance()->isBusy()) {
        initSound();
        initBackdrop();
        waitForTheSave([this] { openSave(false); });
        return true;
    }
    openSave(true);
    return true;
}

// The save is read and, on the first run, made: then the buttons that depend on it.
void Title::openSave(bool withSound)
{
    initDbIfNeeded();
    if (withSound)
        initSound();
    if (!getChildByTag(tagBackground))
        initBackdrop();
    initButtons();
    Kelo::StageExits::releaseFloorScript();
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    Kelo::LogSender::sendAccessLog(player.createdAt.c_str());
}

// Another copy of the game or a backup tool holds the save: the title says so at once and
// asks again five times a second, rather than freezing for as long as the lock is held.
void Title::waitForTheSave(const std::function<void()>& then)
{
    if (!Kelo::Sqlite::getInstance()->isBusy()) {
        then();
        return;
    }
    if (engine::Menu* menu = getMenu())
        menu->setEnabled(false);
    if (!getChildByTag(tagWaiting)) {
        const engine::Size visible = Kelo::StageLayout::visibleSize();
        engine::Label* waiting = engine::Label::createWithTTF("セーブデータを　まっています……", Kelo::StageLayout::fontFile, 16.0f);
        waiting->setAlignment(engine::TextHAlignment::CENTER);
        waiting->setPosition(visible.width / 2, visible.height / 2);
        addChild(waiting, 600, tagWaiting);
    }
    schedule(
        [this, then](float) {
            if (Kelo::Sqlite::getInstance()->isBusy())
                return;
            unschedule(waitKey);
            removeChildByTag(tagWaiting);
            if (engine::Menu* menu = getMenu())
                menu->setEnabled(true);
            then();
        },
        waitSeconds, waitKey);
}

// Only the start that makes the player row reports an install: one that cannot write the
// file, or a second copy of the game starting on the same fresh folder, reports nothing.
void Title::initDbIfNeeded()
{
    Kelo::Sqlite::getInstance()->initDbIfNeeded();
    if (Kelo::ModelPlayer::createDefaultPlayer())
        Kelo::LogSender::sendInstallLog("new");
}

void Title::initSound()
{
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_title.mp3", true);
}

// What the title shows whatever the save holds: the strips, the picture and the logo.
void Title::initBackdrop()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const float T = Kelo::StageLayout::extraBand();
    const float margin = T >= 50.0f ? 10.0f : 6.0f;

    Kelo::SceneStrips::addBoth(this);

    engine::Sprite* background = StagePicture::fromFile("title_bg.png", visible);
    background->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    background->setPosition(0.0f, 0.0f);

    engine::Sprite* logo = StagePicture::fromFile("title_logo.png", engine::Size(288.0f, 112.0f));
    logo->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    logo->setPosition(visible.width / 2, visible.height - T - margin);

    addChild(background, 200, tagBackground);
    addChild(logo, 500);
}

void Title::initButtons()
{
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const float W = visible.width;
    const float T = Kelo::StageLayout::extraBand();
    const float gap = T >= 50.0f ? 8.0f : 4.0f;
    const engine::Vec2 bottomCentre(0.5f, 0.0f);

    auto call = [this](void (Title::*handler)(engine::Ref*)) {
        return [this, handler](engine::Ref* sender) { (this->*handler)(sender); };
    };

    engine::MenuItem* wallItem = Kelo::SceneMenu::place(
        StagePicture::button("title_button_inbox_off.png", "title_button_inbox_on.png", call(&Title::wall), wallButton),
        bottomCentre, W / 2, 54.0f);
    const float wallX = wallItem->getPositionX();
    const float wallY = wallItem->getPositionY();
    const engine::Size wallSize = wallItem->getContentSize();
    engine::MenuItem* left = Kelo::SceneMenu::place(
        StagePicture::button("title_button_icon_left.png", "title_button_icon_left.png", call(&Title::ourApp), promotionButton),
        engine::Vec2(1.0f, 0.0f), wallX - wallSize.width / 2 - 8.0f, wallY, tagBrasq);
    engine::MenuItem* right = Kelo::SceneMenu::place(
        StagePicture::button("title_button_icon_right.png", "title_button_icon_right.png", call(&Title::ourApp), promotionButton),
        engine::Vec2(0.0f, 0.0f), wallX + wallSize.width / 2 + 8.0f, wallY, tagFennick);

    // The row of square buttons above the wall button, in fifths of the width.
    const float rowY = wallY + wallSize.height + gap;
    auto square = [&](const std::string& name, void (Title::*handler)(engine::Ref*), int fifth, int tag) {
        const std::string picture = "title_button_" + name;
        return Kelo::SceneMenu::place(
            StagePicture::button(picture + "_off.png", picture + "_on.png", call(handler), squareButton), bottomCentre,
            fifth * W / 5, rowY, tag);
    };
    engine::MenuItem* howTo = square("instruction", &Title::instruction, 1, engine::Node::INVALID_TAG);
    engine::MenuItem* twitter = square("twitter", &Title::social, 2, tagTwitter);
    engine::MenuItem* facebook = square("facebook", &Title::social, 3, tagFacebook);
    engine::MenuItem* line = square("line", &Title::social, 4, tagLine);

    engine::MenuItem* floors = Kelo::SceneMenu::place(
        StagePicture::button("title_button_floor_off.png", "title_button_floor_on.png", call(&Title::selectFloor), wideButton),
        bottomCentre, W / 2, rowY + howTo->getContentSize().height + gap);

    // A game that has not reached floor 1 starts rather than continues, in the same place. A
    // save that cannot be read is not a new game: Start would play over the real progress.
    const bool readable = Kelo::ModelPlayer::wasRead(player);
    const bool newGame = readable && player.currentStage == 0;
    engine::MenuItem* proceed = Kelo::SceneMenu::place(
        newGame ? StagePicture::button("title_button_start_off.png", "title_button_start_on.png", call(&Title::start), wideButton)
                : StagePicture::button("title_button_continue_off.png", "title_button_continue_on.png", call(&Title::start),
                                       wideButton),
        bottomCentre, W / 2, floors->getPositionY() + floors->getContentSize().height + gap);

    engine::Menu* menu = Kelo::SceneMenu::fullScreen({proceed, twitter, facebook, howTo, line, wallItem, left, right});
    if (readable && !newGame)
        menu->addChild(floors);
    menu->setTag(tagMenu);

    addChild(menu, 500);
    if (!readable)
        showUnreadableSave();
}

// Said on the title itself, above the buttons, so the player knows why nothing goes on.
void Title::showUnreadableSave()
{
    // initDisplay and each failed press on the main button come here, so a notice that is already
    // up is kept instead of being stacked.
    if (getChildByTag(tagNotice))
        return;
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    engine::Label* notice = engine::Label::createWithTTF(
        "セーブデータが　よめません。\nほかの　ゲームを　とじてから\nもういちど　おして　ください。", Kelo::StageLayout::fontFile, 16.0f);
    notice->setAlignment(engine::TextHAlignment::CENTER);
    notice->setPosition(visible.width / 2, visible.height / 2);
    addChild(notice, 600, tagNotice);
}

void Title::initAds()
{
    // The icon ads lie over the top strip, which exists only with the extra band; the banner has
    // its strip in both layouts.
    if (Kelo::StageLayout::extraBand() > 0.0f)
        Kelo::OSHandler::showIconsOnTop();
    Kelo::OSHandler::showBannerOnBottom(2);
}

void Title::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    // Ads are requested only now, so they do not appear over the scene that is still fading out.
    initAds();
}

engine::Menu* Title::getMenu() const
{
    // The cast holds as long as tagMenu is given to the menu alone. Before initDisplay has run the
    // result is null.
    return static_cast<engine::Menu*>(getChildByTag(tagMenu));
}

void Title::playSelectSound()
{
    engine::AudioEngine::getInstance().playEffect("se_title_select.mp3", false, 1.0f, 0.0f, 1.0f);
}

void Title::start(engine::Ref*)
{
    playSelectSound();
    waitForTheSave([this] { proceed(); });
}

void Title::proceed()
{
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    if (!Kelo::ModelPlayer::wasRead(player)) {
        showUnreadableSave();
        return;
    }
    getMenu()->setEnabled(false);
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    if (player.currentStage == 0) {
        fadeTo(Prologue::createScene(), 1.0f);
        return;
    }
    // The record as read always names a floor the game has.
    const int floor = player.currentStage;
    fadeTo(floor == bossFloor ? Kelo::StageExits::bossIntro() : Stage::createScene(static_cast<unsigned>(floor)), 1.0f);
}

void Title::selectFloor(engine::Ref*)
{
    playSelectSound();
    fadeTo(FloorSelect::createScene(), 1.0f);
}

void Title::social(engine::Ref* sender)
{
    using Network = Kelo::SocialShare::Network;
    // The sender is the pressed menu item, whose tag was set in initDisplay. A tag without a case
    // does nothing.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagTwitter:
        Kelo::SocialShare::share(Network::Twitter, "title");
        break;
    case tagLine:
        Kelo::SocialShare::share(Network::Line, "title");
        break;
    case tagFacebook:
        Kelo::SocialShare::share(Network::Facebook, "title");
        break;
    default:
        break;
    }
}

void Title::wall(engine::Ref*)
{
    Kelo::OSHandler::sendFlurryEvent("title/inbox");
    Kelo::OSHandler::showWall(2);
}

void Title::ourApp(engine::Ref* sender)
{
    // Each icon reports its own event before the store page opens, so the two promotions can be
    // counted apart.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
    case tagBrasq:
        Kelo::OSHandler::sendFlurryEvent("title/icon/1");
        Kelo::OSHandler::openUrl(Kelo::StoreLinks::firstPromotedApp());
        break;
    case tagFennick:
        Kelo::OSHandler::sendFlurryEvent("title/icon/2");
        Kelo::OSHandler::openUrl(Kelo::StoreLinks::secondPromotedApp());
        break;
    default:
        break;
    }
}

void Title::instruction(engine::Ref*)
{
    // The menu stays off while the card is open, so a touch on the card cannot also press a button
    // beneath it.
    getMenu()->setEnabled(false);
    Kelo::Instruction* card = Kelo::Instruction::create();
    // Lets the card report its closing through instructionDismissed.
    card->delegate = this;
    addChild(card, 1000);
}

void Title::instructionDismissed()
{
    // Undoes the switch-off in instruction; without this call the title's buttons would stay dead
    // after the card is closed.
    getMenu()->setEnabled(true);
}
