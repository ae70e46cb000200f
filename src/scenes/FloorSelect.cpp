#include "scenes/FloorSelect.h"

#include "app/SceneFlow.h"
#include "data/ModelPlayer.h"
#include "scenes/Prologue.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/Stage.h"
#include "stage/StageExits.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"
#include "engine/Transition.h"

#include <cmath>
#include <cstdlib>

using Kelo::StagePicture;

engine::Vec2 FloorSelect::pointTouchBegan(-1.0f, -1.0f);
engine::Vec2 FloorSelect::pointTouchMoved(-1.0f, -1.0f);

namespace {

// Size passed for a floor's pictures. Its height is also the step used when a frame is not found:
// 40 + 9 = 49 points to the next floor.
const engine::Size plate(240.0f, 40.0f);
constexpr int topFloor = 30;
constexpr float floorGap = 9.0f;

} // namespace

engine::Scene* FloorSelect::createScene()
{
    return sceneWith(create());
}

FloorSelect* FloorSelect::create()
{
    return engine::createAutoreleased<FloorSelect>();
}

bool FloorSelect::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    // The touch points are static and outlive a scene, so a new one starts by clearing what the
    // last may have left.
    forgetTouch();
    initDisplay();
    initEventListener();
    return true;
}

void FloorSelect::initDisplay()
{
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    Kelo::SpriteCacheCenter* cache = Kelo::SpriteCacheCenter::getInstance();
    for (const char* sheet : {"floor_select_images_1.plist", "floor_select_images_2.plist", "floor_select_images_3.plist"})
        cache->registerPlist(sheet);

    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const float W = visible.width;
    const float H = visible.height;
    Kelo::SceneStrips::addBoth(this);

    engine::MenuItem* backButton = StagePicture::button(
        "floor_select_back_off.png", "floor_select_back_on.png",
        [this](engine::Ref* sender) { back(sender); }, engine::Size(64.0f, 32.0f));
    const float barTop = H - Kelo::StageLayout::extraBand();
    engine::Sprite* bar = StagePicture::fromFile("floor_select_bar.png", engine::Size(W, topBar));
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(W / 2, barTop);
    addChild(bar, 700);
    Kelo::SceneMenu::place(backButton, engine::Vec2(0.0f, 1.0f), Kelo::SceneMenu::edgeMargin, barTop - 4.0f);
    addChild(Kelo::SceneMenu::fullScreen({backButton}), 800);

    engine::Layer* scroll = engine::Layer::create();
    scroll->setTag(tagScroll);
    scroll->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    scroll->setPosition(0.0f, scrollBase);

    // Floors not reached yet still take their place, so the tower always has its full height.
    float y = 8.0f;
    for (int floor = 1; floor <= topFloor; ++floor) {
        if (floor <= static_cast<long long>(player.completedStages) + 1)
            addFloor(scroll, floor, y, floor == player.currentStage);
        if (floor == player.currentStage)
            scroll->setPositionY(scrollBase - y);
        engine::SpriteFrame* off = cache->getSpriteFrameWithName(StagePicture::format("floor_select_%d_off.png", floor));
        y += (off ? off->getOriginalSize().height : plate.height) + floorGap;
    }

    if (engine::SpriteBatchNode* tiles = cache->getOrCreateSpriteBatchNodeWithName("floor_select_bg.png")) {
        engine::Texture2D* texture = tiles->getTexture();
        const float tileHeight = texture->getContentSize().height;
        for (int k = 0; tileHeight > 0.0f && y >= static_cast<float>(k) * tileHeight; ++k) {
            engine::Sprite* tile = engine::Sprite::createWithTexture(texture);
            tile->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            tile->setPosition(W / 2, static_cast<float>(k) * tile->getContentSize().height);
            scroll->addChild(tile, 100);
        }
    } else {
        engine::AssetReport::missing("floor_select_bg.png");
    }

    engine::Sprite* roof = StagePicture::fromFile("floor_select_bg_top.png", engine::Size(320.0f, 160.0f));
    roof->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    roof->setPosition(W / 2, y);
    scroll->addChild(roof, 300);

    if (player.completedStages >= topFloor)
        addFloor(scroll, bossFloor, y, player.currentStage == bossFloor);

    scroll->setContentSize(engine::Size(W, y + roof->getContentSize().height));
    addChild(scroll, 500);
    const float lowest = lowestScroll();
    if (scroll->getPositionY() <= lowest)
        scroll->setPositionY(lowest);
}

// The roof's top meets the bar's underside.
float FloorSelect::lowestScroll() const
{
    return Kelo::StageLayout::visibleSize().height - Kelo::StageLayout::extraBand() - topBar -
           getScroll()->getContentSize().height;
}

// The lit picture lies under the plain one; hiding the plain one lights the floor.
void FloorSelect::addFloor(engine::Node* scroll, int floor, float y, bool current)
{
    const float x = Kelo::StageLayout::visibleSize().width / 2;
    engine::Sprite* off = StagePicture::fromFrame(StagePicture::format("floor_select_%d_off.png", floor), plate);
    engine::Sprite* on = StagePicture::fromFrame(StagePicture::format("floor_select_%d_on.png", floor), plate);
    for (engine::Sprite* sprite : {off, on}) {
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        sprite->setPosition(x, y);
    }
    scroll->addChild(off, 500, floor);
    scroll->addChild(on, 499);
    if (current) {
        engine::Sprite* here = StagePicture::fromFile("floor_select_here.png", engine::Size(32.0f, 32.0f));
        here->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        here->setPosition(-4.0f, off->getContentSize().height * 0.5f);
        off->addChild(here, 1, tagHere);
    }
}

void FloorSelect::initEventListener()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onScrollTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onScrollTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onScrollTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onScrollTouchCancelled(touch, event);
    };
    // Priority follows the drawing order of the scroll layer, at 500, so the back button's menu at
    // 800 is offered a touch first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, getScroll());
}

engine::Node* FloorSelect::getScroll() const
{
    return getChildByTag(tagScroll);
}

void FloorSelect::back(engine::Ref*)
{
    Kelo::SceneFlow::showTitle(1.0f);
}

void FloorSelect::forgetTouch()
{
    pointTouchBegan = engine::Vec2(-1.0f, -1.0f);
    pointTouchMoved = engine::Vec2(-1.0f, -1.0f);
}

bool FloorSelect::onScrollTouchBegan(engine::Touch* touch, engine::Event*)
{
    pointTouchBegan = touch->getLocation();
    pointTouchMoved = pointTouchBegan;
    return true;
}

// Only the vertical movement scrolls: at most up to the roof's top under the bar, at least
// down to floor 1's base above the bottom strip.
void FloorSelect::onScrollTouchMoved(engine::Touch* touch, engine::Event*)
{
    engine::Node* scroll = getScroll();
    const engine::Vec2 location = touch->getLocation();
    const float lowest = lowestScroll();
    float y = scroll->getPositionY() + (location.y - pointTouchMoved.y);
    if (y > scrollBase)
        y = scrollBase;
    else if (y < lowest)
        y = lowest;
    scroll->setPositionY(y);
    pointTouchMoved = location;
}

void FloorSelect::onScrollTouchEnded(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 location = touch->getLocation();
    // Compares the start and end heights in whole points, ignoring sideways movement and the path
    // between: 200.9 to 220.9 counts as 20 and is a tap, 200.9 to 221.0 counts as 21 and is not.
    const int travelled = std::abs(static_cast<int>(pointTouchBegan.y) - static_cast<int>(location.y));
    if (travelled <= static_cast<int>(tapDistance)) {
        engine::Node* scroll = getScroll();
        for (engine::Node* child : scroll->getChildren()) {
            // Floor numbers start at 1, so this leaves out the background tiles, the roof and the
            // lit pictures, which were added without a tag.
            if (child->getTag() <= 0)
                continue;
            engine::Rect box = child->getBoundingBox();
            // Child boxes are in the layer's coordinates and the touch is in the screen's. The
            // layer's x stays 0, so y alone needs shifting.
            box.origin.y += scroll->getPositionY();
            if (box.containsPoint(location)) {
                chooseFloor(child);
                break;
            }
        }
    }
    forgetTouch();
}

void FloorSelect::onScrollTouchCancelled(engine::Touch*, engine::Event*)
{
    forgetTouch();
}

void FloorSelect::chooseFloor(engine::Node* floorSprite)
{
    // From here on the scene takes no input: the chosen floor takes over.
    engine::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    floorSprite->setVisible(false);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playEffect("se_title_select.mp3");
    audio.stopBackgroundMusic();

    const int floor = floorSprite->getTag();
    engine::Scene* next = nullptr;
    // Floor 31 leads to the boss intro. Floor 1 goes through the prologue unless the saved current
    // stage is already 1, in which case its stage opens directly, as it does for floors 2 to 30.
    if (floor == bossFloor)
        next = Kelo::StageExits::bossIntro();
    else if (floor == 1 && Kelo::ModelPlayer::find().currentStage != 1)
        next = Prologue::createScene();
    else
        next = Stage::createScene(static_cast<unsigned int>(floor));
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, next));
}
