#include "scenes/Whacamole.h"

#include "platform/OSHandler.h"
#include "scenes/AfterBoss.h"
#include "scenes/GameOver.h"
#include "scenes/SceneStrips.h"
#include "scenes/StoryAnimation.h"
#include "scenes/StoryMessage.h"
#include "scenes/StoryMusic.h"
#include "stage/Atlas.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"
#include "engine/Transition.h"

#include <algorithm>

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::JumpBy;
using engine::JumpTo;
using engine::MoveBy;
using engine::Sequence;
using engine::Vec2;
using Kelo::StageLayout;
using Kelo::StagePicture;
using Kelo::StoryAnimation;

namespace {

const char* const moveEyesKey = "moveEyes";
const char* const volumeFadeOutKey = "volumeFadeOut";
const engine::Size holePlaceholder(64.0f, 64.0f);
const engine::Size monsterPlaceholder = Kelo::Atlas::cellSize();
constexpr float cell = Kelo::Atlas::cellPoints;
constexpr float heroX = 144.0f;
constexpr float heroRestDepth = 272.0f; // below the top
constexpr float heroLeapDepth = 240.0f;
constexpr float messageWindowY = 50.0f;
constexpr float messageSeconds = 3.0f; // a message closes itself this long after its last character
constexpr float longestJump = 0.5f;
constexpr int effectZ = 600;

} // namespace

engine::Scene* Whacamole::createScene()
{
    return sceneWith(create());
}

Whacamole* Whacamole::create()
{
    return engine::createAutoreleased<Whacamole>();
}

// hitPoints is set before the display and timers exist, because the tap listener, the eye timer
// and the jump length all read it.
bool Whacamole::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    hitPoints = startHitPoints;
    eyeMoveCount = 0;
    // The one place where the game seeds the process-wide generator.
    engine::Random::seed(static_cast<unsigned>(engine::Clock::getInstance().now()));
    initSound();
    initDisplay();
    return true;
}

void Whacamole::initSound()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("bgm_boss.mp3", true);
    audio.preloadEffect("se_whacamole.mp3");
    audio.preloadEffect("se_thunder.mp3");
}

// Builds the whole stage up front, including the monster in both its states, which later steps
// only show, hide and move. Heights are measured down from top(), and the z values set the
// stacking: backgrounds 200 to 202, floor 300, holes 400, actors 500 to 503.
void Whacamole::initDisplay()
{
    Kelo::SpriteCacheCenter* cache = Kelo::SpriteCacheCenter::getInstance();
    // playEffect looks up its frames by name, so both sheets are registered before the first tap
    // can ask for them.
    cache->registerPlist("whacamole_effect_tap.plist");
    cache->registerPlist("whacamole_effect_stamp.plist");
    Kelo::SceneStrips::addBoth(this);
    const engine::Size visible = StageLayout::visibleSize();

    for (int layer = 1; layer <= 3; ++layer) {
        engine::Sprite* bg = StagePicture::fromFile(StagePicture::format("whacamole_bg_%d.png", layer), visible);
        bg->setAnchorPoint(Vec2(0.0f, 0.0f));
        bg->setPosition(0.0f, 0.0f);
        addChild(bg, 199 + layer);
        // The second and third flicker on one 1.5 s beat, the second staying up longer.
        if (layer > 1) {
            // The second layer shows for 1.0 s and hides for 0.5 s, the third shows for 0.5 s and
            // hides for 1.0 s. Both cycles last 1.5 s, so they stay in step.
            const float shown = layer == 2 ? 1.0f : 0.5f;
            bg->runAction(engine::RepeatForever::create(Sequence::create(
                {DelayTime::create(shown), engine::Hide::create(), DelayTime::create(1.5f - shown), engine::Show::create()})));
        }
    }

    engine::Sprite* floor = StagePicture::fromFile("whacamole_floor.png", engine::Size(256.0f, 320.0f));
    floor->setAnchorPoint(Vec2(0.0f, 0.0f));
    floor->setPosition(32.0f, top() - 320.0f);
    addChild(floor, 300);

    engine::Sprite* hero = StagePicture::fromFrame("object_0_2_1.png", monsterPlaceholder);
    hero->setAnchorPoint(Vec2(0.0f, 0.0f));
    hero->setPosition(heroX, top() - heroRestDepth);
    addChild(hero, 503, tagHero);
    hero->runAction(StoryAnimation::walkForever(0, 2, 0.5f));

    engine::SpriteBatchNode* holes = cache->getOrCreateSpriteBatchNodeWithName("whacamole_hole.png");
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // One handler serves every hole, since the event's target tells which was touched. The holes
    // are direct children of this scene, so their bounding boxes and the converted touch share one
    // coordinate space. With hitPoints at 0 taps do nothing, which keeps taunts out of the ending.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        auto* hole = static_cast<engine::Node*>(event->getCurrentTarget());
        if (hole->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch)) && hitPoints > 0)
            attack(hole);
        return false;
    };
    for (std::size_t i = 0; i < holeAddresses.size(); ++i) {
        // The batch node is used only for its texture; without one the hole becomes a placeholder
        // that can still be tapped.
        engine::Sprite* hole = holes ? engine::Sprite::createWithTexture(holes->getTexture()) : nullptr;
        if (!hole)
            hole = StagePicture::placeholder(holePlaceholder);
        hole->setAnchorPoint(Vec2(0.0f, 0.0f));
        hole->setPosition(holeAddresses[i].x * cell, top() - holeAddresses[i].y * cell);
        // The tag carries the hole's index, which attack gets back by subtraction: tag 103 is hole
        // 3 in holeAddresses.
        addChild(hole, 400, tagHoleStartFrom + static_cast<int>(i));
        // Each hole gets its own clone, because a listener object can be registered for one node
        // only.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), hole);
    }

    engine::Sprite* eyes = StagePicture::fromFile("whacamole_eyes.png", monsterPlaceholder);
    eyes->setAnchorPoint(Vec2(0.5f, 0.5f));
    eyes->setPosition(holeCentre(currentHole));
    addChild(eyes, 500, tagEyes);

    engine::Sprite* kodora = StagePicture::fromFile("boss_intro_kodora.png", monsterPlaceholder);
    kodora->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Visibility doubles as game state: attack counts a hit only while this sprite is visible.
    kodora->setVisible(false);
    addChild(kodora, 501, tagKodora);

    engine::Sprite* hurt = StagePicture::fromFile("boss_intro_blue_kodora_1.png", monsterPlaceholder);
    hurt->setAnchorPoint(Vec2(0.5f, 0.5f));
    hurt->setVisible(false);
    addChild(hurt, 502, tagBlueKodora);
    hurt->runAction(StoryAnimation::forever(
        StoryAnimation::pictures({"boss_intro_blue_kodora_1.png", "boss_intro_blue_kodora_2.png"}, 0.1f)));
}

// The eye timer waits for the transition to end, so no moves are spent while the scene is still
// fading in.
void Whacamole::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    playMessage({"コドラたたきだ！", "とびでた　コドラを", "タップして　こうげき！"});
    schedule([this](float dt) { moveEyes(dt); }, eyeMoveInterval(), moveEyesKey);
}

float Whacamole::top() const
{
    return StageLayout::visibleSize().height - StageLayout::extraBand();
}

// Holes are anchored at their lower left corner; the centre is one cell to the right and one up.
// Hole 0 at (2, 5) has its corner 2 cells across and 5 below the top, its centre 3 across and 4
// below. The index must lie within holeAddresses, as there is no check.
Vec2 Whacamole::holeCentre(int hole) const
{
    const Vec2 address = holeAddresses[static_cast<std::size_t>(hole)];
    return Vec2((address.x + 1.0f) * cell, top() - (address.y - 1.0f) * cell);
}

// Gives 0.7 s at five hit points and 0.3 s at one. A running timer keeps the interval it was
// scheduled with, so a change takes effect only when moveEyes is scheduled again.
float Whacamole::eyeMoveInterval() const
{
    return static_cast<float>(hitPoints) * 0.1f + minFaintDuration;
}

// The count decides the odds: at 3 the remainder is taken by 2, an even chance, and at 4 by 1,
// which is always 0 and forces the pop. The count therefore never reaches 5, where the divisor
// would be zero.
void Whacamole::moveEyes(float)
{
    currentHole = engine::Random::next() % static_cast<int>(holeAddresses.size());
    getChildByTag(tagEyes)->setPosition(holeCentre(currentHole));
    // From the fourth move after a pop (the third for later rounds) the monster may pop out,
    // and at the latest one move later.
    if (eyeMoveCount > 2 && engine::Random::next() % static_cast<int>(5 - eyeMoveCount) == 0) {
        eyeMoveCount = 0;
        // currentHole has to stay put while the monster is out, since attack compares the tapped
        // hole with it.
        unschedule(moveEyesKey);
        popKodora();
    }
    // Also runs after a pop, so the next round starts from 1 instead of 0 and can pop one move
    // sooner.
    ++eyeMoveCount;
}

void Whacamole::popKodora()
{
    engine::Node* eyes = getChildByTag(tagEyes);
    engine::Node* kodora = getChildByTag(tagKodora);
    kodora->setPosition(eyes->getPosition());
    eyes->setVisible(false);
    kodora->setVisible(true);

    // Length of each of the two jumps. At five hit points with no escapes it is 0.25 + 0.1 = 0.35
    // s, so the monster is out for 0.7 s; at one hit point it is 0.15 s. Each escape adds 0.01 s
    // as a small help, up to longestJump.
    const float seconds = std::min(static_cast<float>(hitPoints) * 0.05f + 0.1f + static_cast<float>(escapeCount) * 0.01f, longestJump);
    // The two jumps cancel out, 10 points up and 10 down. If no hit stops the sequence, its last
    // step counts the escape and restarts the eyes.
    kodora->runAction(Sequence::create({
        JumpBy::create(seconds, Vec2(0.0f, 10.0f), 24.0f, 1),
        JumpBy::create(seconds, Vec2(0.0f, -10.0f), 12.0f, 1),
        engine::CallFuncN::create([this](engine::Node* node) { hideKodora(node); }),
    }));
}

void Whacamole::hideKodora(engine::Ref*)
{
    ++escapeCount;
    getChildByTag(tagEyes)->setVisible(true);
    getChildByTag(tagKodora)->setVisible(false);
    // An escape does not interrupt a message that is still open, such as the rules at the start; a
    // wrong tap does replace it.
    if (!getChildByTag(tagMessageLayer))
        playMissMessage();
    schedule([this](float dt) { moveEyes(dt); }, eyeMoveInterval(), moveEyesKey);
}

void Whacamole::attack(engine::Node* hole)
{
    const int index = hole->getTag() - tagHoleStartFrom;
    playEffect("whacamole_effect_tap_%d.png", holeCentre(index));

    engine::Node* hero = getChildByTag(tagHero);
    // A quick second tap restarts the leap. Without this the earlier sequence would put the hero
    // back before the new 0.2 s are over. Stopping by tag leaves the walking animation running.
    hero->stopActionByTag(tagActionLeap);
    hero->setPosition(heroX, top() - heroLeapDepth);
    engine::Action* leap = hero->runAction(Sequence::create(
        {DelayTime::create(0.2f), engine::Place::create(Vec2(heroX, top() - heroRestDepth))}));
    leap->setTag(tagActionLeap);

    engine::AudioEngine::getInstance().playEffect("se_whacamole.mp3");
    // A tap on the right hole still misses once the monster has been hit or has hidden, because
    // the sprite is invisible by then.
    if (getChildByTag(tagKodora)->isVisible() && index == currentHole)
        hit();
    else
        playMissMessage();
}

void Whacamole::hit()
{
    engine::Node* kodora = getChildByTag(tagKodora);
    engine::Node* hurt = getChildByTag(tagBlueKodora);
    hurt->setPosition(kodora->getPosition());
    // Cancels the pending hideKodora at the end of the jumps, which would otherwise count this hit
    // as an escape and bring the eyes back too early.
    kodora->stopAllActions();
    kodora->setVisible(false);
    hurt->setVisible(true);
    playEffect("whacamole_effect_stamp_%d.png", hurt->getPosition());

    // Lowered before the interval is read, so the first hit shows the hurt monster for 0.6 s, the
    // interval for four hit points. The eyes stay hidden and still until hitEffectFinished.
    --hitPoints;
    escapeCount = 0;
    if (hitPoints >= 1) {
        scheduleOnce([this](float dt) { hitEffectFinished(dt); }, eyeMoveInterval(), "hitEffectFinished");
        playHitMessage();
    } else {
        // The last hit starts no eye timer, so the fight cannot resume; the ending begins after 2
        // s while the music fades.
        scheduleOnce([this](float dt) { killKodora(dt); }, 2.0f, "killKodora");
        schedule([this](float dt) { volumeFadeOut(dt); }, 0.05f, volumeFadeOutKey);
    }
}

void Whacamole::hitEffectFinished(float)
{
    getChildByTag(tagBlueKodora)->setVisible(false);
    getChildByTag(tagEyes)->setVisible(true);
    schedule([this](float dt) { moveEyes(dt); }, eyeMoveInterval(), moveEyesKey);
}

void Whacamole::playHitMessage()
{
    static const char* const cries[] = {"コドラ：ギャフン！", "コドラ：やったなー！", "コドラ：ぎょえー！"};
    closeMessage();
    playMessage({cries[engine::Random::next() % 3]});
}

void Whacamole::playMissMessage()
{
    closeMessage();
    const engine::ValueMap taunts = engine::FileUtils::getInstance().getValueMapFromFile(tauntTable);
    // An empty or missing table leaves the miss without a taunt rather than dividing by zero.
    if (taunts.empty()) {
        engine::AssetReport::missing(tauntTable);
        return;
    }
    // Keys run from 1 to the number of entries: with 8 entries, remainders 0 to 7 become keys 1 to
    // 8. The table has to be numbered from 1 without gaps.
    const int key = engine::Random::next() % static_cast<int>(taunts.size()) + 1;
    playMessage(Kelo::StoryMessage::linesOf(tauntTable, key), key);
}

void Whacamole::playMessage(const std::vector<std::string>& lines, int key)
{
    // An open message wins and the new lines are dropped. Callers that must replace it, such as
    // playHitMessage and playMissMessage, call closeMessage first.
    if (getChildByTag(tagMessageLayer))
        return;
    Kelo::StoryMessage::trace(key, lines);
    // The fight is silent; only the ending's messages sound.
    Kelo::StoryMessage::Pace pace{0.05f, 0.1f, messageSeconds, nullptr};
    if (hitPoints < 1)
        pace.blip = [this] { playMessageSound(); };
    Kelo::StoryMessage::open(this, tagMessageLayer, messageWindowY, lines, pace, [this] { onMessageEnded(this); });
}

void Whacamole::onMessageEnded(engine::Ref*)
{
    // Has to come before the switch, since the next step may open a message at once and
    // playMessage refuses while the old layer exists. During the fight phase is 0, so closing a
    // message leads nowhere.
    closeMessage();
    switch (phase) {
    case 2: killKodora3(); break;
    case 4: killKodora5(); break;
    case 5: killKodora6(); break;
    case 7: killKodora7_1(); break;
    case 8: killKodora8_1(); break;
    case 82: killKodora8_3(); break;
    default: break;
    }
}

void Whacamole::volumeFadeOut(float)
{
    // The timer ends itself once fadeStep returns true.
    if (Kelo::StoryMusic::fadeStep(0.01f))
        unschedule(volumeFadeOutKey);
}

// Two action chains run side by side: the hero waits 2 s and walks up for 1 s, while the monster
// is thrown to its final place. Only the monster's chain leads on, calling killKodora2 at its end.
void Whacamole::killKodora(float)
{
    phase = 1;
    getChildByTag(tagHero)->runAction(Sequence::create(
        {DelayTime::create(2.0f), engine::MoveTo::create(1.0f, Vec2(heroX, top() - 128.0f))}));
    engine::Node* hurt = getChildByTag(tagBlueKodora);
    // Ends the endless two-picture loop from initDisplay, which would otherwise compete with the
    // frames shown below.
    hurt->stopAllActions();
    hurt->runAction(Sequence::create({
        DelayTime::create(0.5f),
        JumpTo::create(0.5f, Vec2(160.0f, top() - 112.0f), 80.0f, 1),
        JumpTo::create(0.3f, Vec2(160.0f, top() - 80.0f), 40.0f, 1),
        JumpBy::create(0.2f, Vec2::ZERO, 20.0f, 1),
        DelayTime::create(1.0f),
        engine::Animate::create(StoryAnimation::frames({"object_134_3_1.png", "object_134_2_1.png"}, 0.2f)),
        CallFunc::create([this] { killKodora2(); }),
    }));
}

void Whacamole::killKodora2()
{
    phase = 2;
    getChildByTag(tagBlueKodora)->runAction(StoryAnimation::forever(StoryAnimation::frames({"object_134_2_1.png", "object_134_2_2.png", "object_134_2_1.png", "object_134_2_3.png"}, 0.2f)));
    playMessage({"コドラ：えーん　えーん！", "とうちゃーん　とうちゃーん！"});
}

// No message belongs to this phase; the end of the hero's hop calls killKodora4.
void Whacamole::killKodora3()
{
    phase = 3;
    getChildByTag(tagHero)->runAction(Sequence::create(
        {JumpBy::create(0.2f, Vec2::ZERO, 60.0f, 1), CallFunc::create([this] { killKodora4(); })}));
}

void Whacamole::killKodora4()
{
    phase = 4;
    playMessage({"ゆうしゃ：とうちゃん！？", "まさか・・・　このあとは", "ほんとうの　ボス？"});
}

void Whacamole::killKodora5()
{
    phase = 5;
    playMessage({"コドラ：えーん　えーん！"});
}

void Whacamole::killKodora6()
{
    phase = 6;
    const engine::Size visible = StageLayout::visibleSize();
    engine::Layer* layer = engine::Layer::create();
    addChild(layer, 800, tagConfirmLayer);

    engine::Sprite* picture = StagePicture::fromFile("event_confirm_bg.png", engine::Size(120.0f, 96.0f));
    picture->setAnchorPoint(Vec2(1.0f, 1.0f));
    picture->setPosition(visible.width - 12.0f, top() - 12.0f);
    layer->addChild(picture);

    const engine::Rect box = picture->getBoundingBox();
    auto choice = [](const char* text, const engine::MenuItem::Callback& callback, Vec2 at) {
        engine::MenuItem* item = engine::MenuItemLabel::create(engine::Label::createWithTTF(text, StageLayout::fontFile, 24.0f), callback);
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        item->setPosition(at);
        return item;
    };
    engine::Menu* menu = engine::Menu::create(
        choice(
            "トドメ", [this](engine::Ref*) { killKodora8(); }, Vec2(box.getMidX(), box.getMaxY() - box.size.height / 3)),
        choice(
            "みのがす", [this](engine::Ref*) { killKodora7(); }, Vec2(box.getMidX(), box.getMaxY() - box.size.height * 2 / 3)),
        nullptr);
    menu->setPosition(0.0f, 0.0f);
    layer->addChild(menu);
}

void Whacamole::killKodora7()
{
    // Only the first choice counts. Once either branch has changed phase, another tap on the menu
    // is ignored by both.
    if (phase != 6)
        return;
    phase = 7;
    removeChildByTag(tagConfirmLayer);
    playMessage({"ゆうしゃ：み　みのがして", "やるから！　とうちゃん　は", "よぶな！　やくそくだ！"});
}

void Whacamole::killKodora7_1()
{
    Kelo::OSHandler::gameCenterAchievementSubmit("clear31", 100);
    leave(engine::TransitionFade::create(4.0f, AfterBoss::createScene()));
}

void Whacamole::killKodora8()
{
    if (phase != 6)
        return;
    phase = 8;
    removeChildByTag(tagConfirmLayer);
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_0.mp3", true);
    playMessage({"ゆうしゃ：ウルサイ！　おまえ", "みたいなのが　いるから", "ゆうしゃ　やめられないんだ！"});
}

// Blow after blow, the pauses between them varying from 0.05 to 0.3 s.
void Whacamole::killKodora8_1()
{
    phase = 81;
    std::vector<FiniteTimeAction*> blows;
    // Each blow lifts the hero 8 points, plays the sound, holds 0.05 s and drops him 8 points
    // again, so repeating never makes him drift. One round of five takes 0.25 s of holds plus 0.7
    // s of pauses, 0.95 s in all.
    for (float pause : {0.05f, 0.1f, 0.3f, 0.05f, 0.2f}) {
        blows.insert(blows.end(), {MoveBy::create(0.0f, Vec2(0.0f, 8.0f)), CallFunc::create([this] { playOpenSound(); }),
                                   DelayTime::create(0.05f), MoveBy::create(0.0f, Vec2(0.0f, -8.0f)), DelayTime::create(pause)});
    }
    engine::Action* striking = getChildByTag(tagHero)->runAction(engine::RepeatForever::create(Sequence::create(blows)));
    striking->setTag(tagActionStrike);
    // The blows are not stopped here; they go on behind the next message until killKodora8_3 stops
    // the hero's actions.
    scheduleOnce([this](float dt) { killKodora8_2(dt); }, 2.0f, "killKodora8_2");
}

void Whacamole::killKodora8_2(float)
{
    phase = 82;
    playMessage({"コドラ：ふ・・・　ふえーん！", "ば・・・　ば・・・"});
}

// The world ends: white covers everything while a word appears letter by letter.
void Whacamole::killKodora8_3()
{
    schedule([this](float dt) { volumeFadeOut(dt); }, 0.05f, volumeFadeOutKey);
    getChildByTag(tagHero)->stopAllActions();

    const engine::Size visible = StageLayout::visibleSize();
    // Starts fully transparent and fades in. The words are added to the scene at 1001, above the
    // white at 1000, and begin with opacity 0, so each appears on its own schedule.
    engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0));
    addChild(white, 1000, tagWhite);

    auto word = [this](const char* text, float size, Vec2 anchor, Vec2 at, float shownAt) {
        engine::Label* label = engine::Label::createWithTTF(text, StageLayout::fontFile, size);
        label->setTextColor(engine::Color4B::BLACK);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setOpacity(0);
        addChild(label, 1001);
        // A fade lasting 0 s makes the word appear at once when its delay is over.
        label->runAction(Sequence::create({DelayTime::create(shownAt), engine::FadeTo::create(0.0f, 255)}));
    };
    const float middle = visible.height / 2;
    word("ぱ", 64.0f, Vec2(0.5f, 0.0f), Vec2(visible.width / 4, middle + 24.0f), 3.0f);
    word("る", 64.0f, Vec2(0.5f, 0.0f), Vec2(visible.width / 2, middle + 24.0f), 4.0f);
    word("す", 64.0f, Vec2(0.5f, 0.0f), Vec2(visible.width * 3 / 4, middle + 24.0f), 5.0f);
    word("※せかい　は　ほうかい　した", 18.0f, Vec2(0.5f, 1.0f), Vec2(visible.width / 2, middle - 64.0f), 7.0f);

    // The white is complete after 2 s, before the first word at 3 s. The scene ends after 2 + 7 =
    // 9 s, leaving the last line, shown at 7 s, 2 s to be read.
    white->runAction(Sequence::create({engine::FadeIn::create(2.0f), DelayTime::create(7.0f),
                                       engine::CallFuncN::create([this](engine::Node* node) { killKodora8_4(node); })}));
}

void Whacamole::killKodora8_4(engine::Ref*)
{
    leave(engine::TransitionFade::create(2.0f, GameOver::createScene()));
}

void Whacamole::playMessageSound()
{
    engine::AudioEngine::getInstance().playEffect("se_message.mp3");
}

void Whacamole::playOpenSound()
{
    engine::AudioEngine::getInstance().playEffect("se_open.mp3");
}

void Whacamole::removeFromParentCallback(engine::Node* node)
{
    node->removeFromParent();
}

// The frame argument is a pattern whose %d becomes 1 to 4, for example whacamole_effect_tap_1.png.
// The sprite removes itself after the last frame, so quick taps can overlap without leaving
// sprites behind.
void Whacamole::playEffect(const std::string& frame, Vec2 at)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i)
        names.push_back(StagePicture::format(frame.c_str(), i));
    engine::Sprite* effect = StagePicture::fromFrame(names.front(), monsterPlaceholder);
    effect->setAnchorPoint(Vec2(0.5f, 0.5f));
    effect->setPosition(at);
    addChild(effect, effectZ);
    effect->runAction(Sequence::create({engine::Animate::create(StoryAnimation::frames(names, 0.05f)),
                                        engine::CallFuncN::create([this](engine::Node* node) { removeFromParentCallback(node); })}));
}

void Whacamole::closeMessage()
{
    removeChildByTag(tagMessageLayer);
}

// Both endings go through here. The flag lets only the first call replace the scene, so a second
// one cannot start another transition on top.
void Whacamole::leave(engine::Scene* transition)
{
    if (leaving)
        return;
    leaving = true;
    engine::Director::getInstance()->replaceScene(transition);
}
