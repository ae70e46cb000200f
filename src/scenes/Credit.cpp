#include "scenes/Credit.h"

#include "scenes/AfterCredit.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "scenes/StoryAnimation.h"
#include "scenes/StoryMusic.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <algorithm>

using engine::CallFunc;
using engine::CallFuncN;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::JumpBy;
using engine::MoveBy;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;
using Kelo::StageLayout;
using Kelo::StagePicture;
using Kelo::StoryAnimation;

namespace {

// The same key must be used to start and to stop the repeated fade step.
const char* const fadeKey = "skipFadeOut";
constexpr int tagActionWalk = 1;

// A person walking on the spot for ever, tagged so that a new walk can replace it.
engine::Action* walking(int objectId, int facing)
{
    engine::Action* walk = StoryAnimation::walkForever(objectId, facing, 0.5f);
    walk->setTag(tagActionWalk);
    return walk;
}
const engine::Size actorPlaceholder(32.0f, 32.0f);
constexpr float titleSize = 20.0f;
constexpr float nameSize = 24.0f;
constexpr float titleStep = 40.0f;
constexpr float nameStep = 26.0f;
constexpr float groundY = 50.0f;
constexpr float fadeStep = 0.001f;

// The role titles of the roll in order; the engine's row takes its wording from the table.
const char* const roleTitles[] = {
    "Producer",
    "Director",
    "Concept",
    "Art Director",
    "Main Character Design",
    "Screenshot Planner",
    "Keywords Artist",
    "Menu Director",
    "Lead Programmer",
    "Database Architecture",
    "UX Designer",
    "Event Motion Director",
    nullptr,
    "Back Ground Graphic Director",
    "Image Illustrator",
    "Splash Screen Design",
    "SE",
    "BGM & SE Provided by",
    "Tester ",
    "Special Thanks",
    "and You !!",
    "Publishing",
};
// These two are positions in roleTitles, counted from 0. Inserting or removing a title before them
// means changing them too, and the rows of the names table as well, since names are matched by
// position.
constexpr std::size_t youRow = 20;
constexpr std::size_t publishingRow = 21;

} // namespace

std::vector<Credit::Row> Credit::rows(const engine::ValueMap& table, float visibleHeight)
{
    const auto engineTitle = table.find("engineTitle");
    const auto names = table.find("names");
    const engine::ValueVector noNames;
    const engine::ValueVector& nameRows =
        names != table.end() && names->second.getType() == engine::Value::Type::VECTOR ? names->second.asValueVector() : noNames;

    std::vector<Row> roll;
    for (std::size_t i = 0; i < std::size(roleTitles); ++i) {
        Row row;
        row.title = roleTitles[i] ? roleTitles[i] : engineTitle != table.end() ? engineTitle->second.asString()
                                                                               : "";
        if (i < nameRows.size() && nameRows[i].getType() == engine::Value::Type::VECTOR)
            for (const engine::Value& name : nameRows[i].asValueVector())
                row.names.push_back(name.asString());
        row.gapBefore = i == youRow ? 32.0f : i == publishingRow ? visibleHeight / 2
                                                                 : 0.0f;
        roll.push_back(row);
    }
    return roll;
}

engine::Scene* Credit::createScene()
{
    return sceneWith(create());
}

Credit* Credit::create()
{
    return engine::createAutoreleased<Credit>();
}

bool Credit::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    // The display has to be built here, before the scene is entered, because the roll's distance
    // depends on the height measured while its labels are created.
    initDisplay();
    initSound();
    return true;
}

void Credit::initSound()
{
    // Only the volume is set at this point; the music itself starts when the transition into the
    // scene has finished.
    engine::AudioEngine::getInstance().setBackgroundMusicVolume(Kelo::StoryMusic::usualVolume);
}

void Credit::initDisplay()
{
    const engine::Size visible = StageLayout::visibleSize();
    Kelo::SceneStrips::addBoth(this);

    engine::Sprite* hero = StagePicture::fromFrame("object_0_4_1.png", actorPlaceholder);
    hero->setAnchorPoint(Vec2(0.0f, 0.0f));
    hero->setPosition(40.0f, 90.0f);
    addChild(hero, 500, tagHero);
    hero->runAction(walking(0, 4));

    engine::Sprite* kodora = StagePicture::fromFrame("object_134_4_1.png", actorPlaceholder);
    kodora->setAnchorPoint(Vec2(0.0f, 0.0f));
    kodora->setPosition(80.0f, 90.0f);
    addChild(kodora, 500, tagKodora);
    kodora->runAction(walking(134, 4));

    engine::Sprite* boot = StagePicture::fromFrame("item_68.png", actorPlaceholder);
    boot->setAnchorPoint(Vec2(0.0f, 0.0f));
    boot->setPosition(hero->getPosition());
    boot->setVisible(false);
    boot->setRotation(45.0f);
    addChild(boot, 499, tagBoot);

    engine::LayerColor* fade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    addChild(fade, 1000, tagFadeLayer);

    engine::MenuItem* skipButton = StagePicture::button(
        "prologue_button_skip_off.png", "prologue_button_skip_on.png",
        [this](engine::Ref* sender) { skip(sender); }, engine::Size(64.0f, 32.0f));
    skipButton->setAnchorPoint(Vec2(0.0f, 0.0f));
    skipButton->setPosition(Kelo::SceneMenu::edgeMargin, 50.0f);
    engine::Menu* menu = engine::Menu::create(skipButton, nullptr);
    menu->setPosition(0.0f, 0.0f);
    menu->setContentSize(visible);
    addChild(menu, 800);

    engine::Sprite* sky = StagePicture::fromFile("credit_bg.png", visible);
    sky->setAnchorPoint(Vec2(0.5f, 0.5f));
    sky->setPosition(visible.width / 2, visible.height / 2);
    addChild(sky, 100);
    addScrollingBackground();

    engine::Node* roll = engine::Layer::create();
    roll->setContentSize(visible);
    roll->setPosition(visible.width - 10.0f, 0.0f);
    addChild(roll, 600, tagCreditLayer);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(namesTable))
        engine::AssetReport::missing(namesTable);
    float y = 0.0f;
    for (const Row& row : rows(files.getValueMapFromFile(namesTable), visible.height)) {
        y = createTitleLabel(roll, row.title, y - row.gapBefore);
        for (const std::string& name : row.names)
            y = createNameLabel(roll, name, y);
    }
    rollHeight = y;

    fallingBoot();
}

// The ground and three copies of the far scenery that scroll right without end: each copy
// that leaves on the right jumps back three widths to the left end of the band.
void Credit::addScrollingBackground()
{
    const engine::Size visible = StageLayout::visibleSize();
    engine::Sprite* ground = StagePicture::fromFile("credit_ground.png", engine::Size(visible.width, 40.0f));
    const float groundHeight = ground->getContentSize().height;
    ground->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The ground begins at y = 50; if its picture is 40 high, its top is at 90, the height at
    // which the hero and the monster stand.
    ground->setPosition(visible.width / 2, groundHeight / 2 + groundY);
    addChild(ground, 300);

    const int tags[] = {tagBgScroll1, tagBgScroll2, tagBgScroll3};
    for (int copy = 0; copy < 3; ++copy) {
        engine::Sprite* scenery = StagePicture::fromFile("credit_bg_scroll.png", engine::Size(visible.width, 120.0f));
        const float width = scenery->getContentSize().width;
        scenery->setAnchorPoint(Vec2(1.0f, 0.0f));
        // The anchor is the right edge. With screen and picture both 320 wide, the copies have
        // their right edges at 320, 0 and -320, a band without gaps.
        scenery->setPosition(visible.width - static_cast<float>(copy) * width, groundHeight + groundY);
        addChild(scenery, 200, tags[copy]);

        std::vector<FiniteTimeAction*> cycle;
        for (int move = 0; move < 3; ++move) {
            cycle.push_back(MoveBy::create(rollSeconds, Vec2(width, 0.0f)));
            // Copy 0 is past the right edge after the first move, copy 1 after the second and copy
            // 2 after the third, so each jumps at its own turn. It is hidden during the jump.
            // Three moves right and one jump of three widths add up to zero, so the cycle can
            // repeat without drifting.
            if (move == copy)
                cycle.insert(cycle.end(), {engine::Hide::create(), MoveBy::create(0.0f, Vec2(-3.0f * width, 0.0f)), engine::Show::create()});
        }
        scenery->runAction(engine::RepeatForever::create(Sequence::create(cycle)));
    }
}

void Credit::fallingBoot()
{
    engine::Node* boot = getChildByTag(tagBoot);
    const float width = boot->getContentSize().width;
    // The boot lands at x = 40 + 80 + 20 = 140 after 31.25 s, then slides one screen width to the
    // right. The monster is started at the landing so that it runs after a boot that is already
    // moving.
    boot->runAction(Sequence::create({
        DelayTime::create(bootSeconds),
        engine::Show::create(),
        JumpBy::create(1.0f, Vec2(80.0f, width), 120.0f, 1),
        engine::RotateBy::create(0.0f, 45.0f),
        JumpBy::create(0.25f, Vec2(20.0f, 0.0f), 30.0f, 1),
        CallFunc::create([this] { runKodoraAction(this); }),
        MoveBy::create(8.0f, Vec2(StageLayout::visibleSize().width, 0.0f)),
    }));
}

void Credit::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_title.mp3", true);
    // This brings the last line to the middle of the screen. With rollHeight -92 and a height of
    // 480 the distance is 92 + 240 = 332, and -92 + 332 = 240.
    const float distance = -rollHeight + StageLayout::visibleSize().height / 2;
    getChildByTag(tagCreditLayer)->runAction(Sequence::create({
        DelayTime::create(rollPause),
        MoveBy::create(rollSeconds, Vec2(0.0f, distance)),
        DelayTime::create(rollPause),
        CallFunc::create([this] { skip(this); }),
    }));
}

float Credit::createTitleLabel(engine::Node* layer, const std::string& text, float y)
{
    y -= titleStep;
    engine::Label* label = engine::Label::createWithTTF(text, StageLayout::clearFontFile, titleSize);
    label->setTextColor(engine::Color4B::WHITE);
    label->setAnchorPoint(Vec2(1.0f, 0.5f));
    label->setPosition(0.0f, y);
    layer->addChild(label);
    return y;
}

float Credit::createNameLabel(engine::Node* layer, const std::string& text, float y)
{
    y -= nameStep;
    engine::Label* label = engine::Label::createWithTTF(text, StageLayout::clearFontFile, nameSize);
    label->setTextColor(engine::Color4B::WHITE);
    label->setAnchorPoint(Vec2(1.0f, 0.5f));
    label->setPosition(0.0f, y);
    layer->addChild(label);
    return y;
}

void Credit::skip(engine::Ref*)
{
    // The flag is never reset, so once a fade has begun, later presses and the roll's own call
    // after 2 + 54 + 2 = 58 s have no effect.
    if (fading)
        return;
    fading = true;
    schedule([this](float dt) { skipFadeOut(dt); }, fadeKey);
}

// Music and picture fade together: the black layer is clear at volume 0.5 and opaque at 0.
void Credit::skipFadeOut(float)
{
    // The screen darkens as the music fades: fully dark once it is silent.
    const bool silent = Kelo::StoryMusic::fadeStep(fadeStep);
    const float volume = silent ? 0.0f : engine::AudioEngine::getInstance().getBackgroundMusicVolume();
    // A volume of 0.25 gives 255 - 127.5 = 127.5, stored as 127. Volumes above 0.5 would give a
    // negative value, which the clamp turns into a clear layer.
    const float opacity = std::clamp(255.0f - volume * 2.0f * 255.0f, 0.0f, 255.0f);
    getChildByTag(tagFadeLayer)->setOpacity(static_cast<std::uint8_t>(opacity));
    if (silent) {
        // The step must stop itself here, or each further call would schedule the change of scene
        // again. The screen then stays black for 3 s.
        unschedule(fadeKey);
        scheduleOnce([this](float dt) { replaceSceneToTeaser(dt); }, 3.0f, "replaceSceneToTeaser");
    }
}

void Credit::replaceSceneToTeaser(float)
{
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, AfterCredit::createScene()));
}

void Credit::runKodoraAction(engine::Node*)
{
    const float w = StageLayout::visibleSize().width;
    engine::Node* kodora = getChildByTag(tagKodora);
    // Stopping everything is possible because the call comes from the boot's action, not from one
    // of the monster's own.
    kodora->stopAllActions();
    kodora->runAction(walking(134, 3));
    // The run covers w/4 + w/16 + w/2 = 13w/16. At a width of 320 the monster goes from 80 to 340,
    // out of sight, and waits there 3 s, so its change of picture is not seen.
    kodora->runAction(Sequence::create({
        Spawn::create({MoveBy::create(2.0f, Vec2(w / 4, 0.0f)),
                       Sequence::create({DelayTime::create(2.0f), JumpBy::create(0.5f, Vec2(w / 16, 0.0f), 60.0f, 1)})}),
        MoveBy::create(3.0f, Vec2(w / 2, 0.0f)),
        DelayTime::create(3.0f),
        CallFunc::create([this] { runKodoraAction2(this); }),
    }));
}

void Credit::runKodoraAction2(engine::Node*)
{
    const float w = StageLayout::visibleSize().width;
    engine::Node* kodora = getChildByTag(tagKodora);
    kodora->stopActionByTag(tagActionWalk); // the run that called this goes on to its end
    kodora->runAction(walking(191, 4));
    kodora->runAction(Sequence::create({
        JumpBy::create(6.0f, Vec2(-w * 3 / 4, 0.0f), 20.0f, 12),
        CallFunc::create([this] { runKodoraAction3(this); }),
    }));
}

void Credit::runKodoraAction3(engine::Node*)
{
    const float w = StageLayout::visibleSize().width;
    auto* hero = static_cast<engine::Sprite*>(getChildByTag(tagHero));
    // The walk has to end before the frame is set, since a running walk would replace it with its
    // own pictures. The hero keeps this still frame until he turns back and a new walk starts.
    hero->stopAllActions();
    hero->setSpriteFrame("object_0_3_1.png");
    hero->runAction(Sequence::create({
        MoveBy::create(1.0f, Vec2(w / 8, 0.0f)),
        JumpBy::create(0.4f, Vec2(w / 20, 0.0f), 40.0f, 1),
        MoveBy::create(0.4f, Vec2(w / 20, 0.0f)),
        JumpBy::create(0.4f, Vec2(w / 20, 0.0f), 40.0f, 1),
        MoveBy::create(0.8f, Vec2(w / 10, 0.0f)),
        CallFuncN::create([](engine::Node* node) { node->runAction(walking(0, 4)); }),
        JumpBy::create(8.0f, Vec2(-w, 0.0f), 40.0f, 12),
    }));
    // Both sequences take 3 s to go 3w/8 to the right and then 8 s to go back one full width, so
    // the distance between the two is the same at the turn as at the start. Any change of time or
    // distance in one needs its match in the other.
    getChildByTag(tagKodora)->runAction(Sequence::create({
        // The walk begun in runKodoraAction2 goes on underneath these moves, so none is started
        // here.
        MoveBy::create(1.0f, Vec2(w / 8, 0.0f)),
        JumpBy::create(0.8f, Vec2(w / 10, 0.0f), 40.0f, 2),
        JumpBy::create(0.4f, Vec2(w / 20, 0.0f), 40.0f, 1),
        MoveBy::create(0.8f, Vec2(w / 10, 0.0f)),
        JumpBy::create(8.0f, Vec2(-w, 0.0f), 40.0f, 12),
    }));
}
