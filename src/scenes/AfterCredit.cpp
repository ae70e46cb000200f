#include "scenes/AfterCredit.h"

#include "scenes/Review.h"
#include "scenes/StoryAnimation.h"
#include "scenes/StoryMusic.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::JumpBy;
using engine::MoveBy;
using engine::Sequence;
using engine::Vec2;
using Kelo::StageLayout;
using Kelo::StagePicture;
using Kelo::StoryAnimation;

namespace {

const char* const fadeVolumeKey = "fadeVolume";
const char* const dragSoundKey = "dragSound";
constexpr int actorZ = 500;
constexpr int wordZ = 1001;
constexpr float walkwayY = 230.0f;
constexpr float hopHeight = 60.0f;

} // namespace

engine::Scene* AfterCredit::createScene()
{
    return sceneWith(create());
}

AfterCredit* AfterCredit::create()
{
    return engine::createAutoreleased<AfterCredit>();
}

Kelo::StoryMessage::Pace AfterCredit::messagePace() const
{
    return Kelo::StoryMessage::Pace{0.1f, 0.15f, 1.5f, nullptr};
}

void AfterCredit::initSound()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.preloadEffect("se_thunder.mp3");
    audio.preloadBackgroundMusic("bgm_epilogue_1.mp3");
    audio.preloadBackgroundMusic("bgm_epilogue_2.mp3");
}

void AfterCredit::initDisplay()
{
    const engine::Size visible = StageLayout::visibleSize();
    const float band = StageLayout::extraBand();
    addStripsAndSkip(tagMenu, tagSkip);

    addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 0)), 1000, tagWhite);

    struct Backdrop {
        const char* file;
        int tag;
        int z;
        float y;
    };
    for (const Backdrop& backdrop : {Backdrop{"after_credit_bg_1.png", tagBg1, 205, 0.0f},
                                     Backdrop{"after_credit_bg_2_1.png", tagBg2_1, 204, 0.0f},
                                     Backdrop{"after_credit_bg_2_2.png", tagBg2_2, 203, 0.0f},
                                     Backdrop{"after_credit_bg_2_3.png", tagBg2_3, 202, -12.0f},
                                     Backdrop{"after_credit_bg_2.png", tagBg2, 201, -12.0f}}) {
        engine::Sprite* bg = StagePicture::fromFile(backdrop.file, visible);
        bg->setAnchorPoint(Vec2(0.0f, 0.0f));
        bg->setPosition(0.0f, backdrop.y);
        addChild(bg, backdrop.z, backdrop.tag);
    }

    engine::Sprite* dragon = StagePicture::fromFile("after_credit_dragon_1.png", engine::Size(160.0f, 120.0f));
    dragon->setAnchorPoint(Vec2(0.5f, 0.5f));
    dragon->setPosition(visible.width / 2, visible.height - band);
    addChild(dragon, actorZ, tagDragon);
    dragon->runAction(StoryAnimation::forever(StoryAnimation::pictures(
        {"after_credit_dragon_1.png", "after_credit_dragon_2.png", "after_credit_dragon_1.png", "after_credit_dragon_3.png"}, 0.2f)));

    engine::Sprite* small = StagePicture::fromFile("after_credit_small_dragon_1.png", engine::Size(48.0f, 36.0f));
    small->setAnchorPoint(Vec2(0.5f, 0.5f));
    small->setPosition(40.0f, visible.height - band);
    addChild(small, actorZ, tagDragonSmall);
    small->runAction(StoryAnimation::forever(StoryAnimation::pictures(
        {"after_credit_small_dragon_1.png", "after_credit_small_dragon_2.png", "after_credit_small_dragon_1.png",
         "after_credit_small_dragon_3.png"},
        0.2f)));

    // The hero leads; the monster follows one width behind him.
    engine::Sprite* hero = addActor(objectIdHero, "object_0_4_1.png", Vec2(visible.width, walkwayY), actorZ);
    addActor(objectIdKodora, "object_134_1_1.png", Vec2(visible.width + hero->getContentSize().width, walkwayY), actorZ);
    animateWalk(objectIdHero, facingLeft);
    animateWalk(objectIdKodora, facingLeft);
}

// Usable only up to bootsLost, whose action sequence takes the monster out of the scene.
engine::Node* AfterCredit::kodora() const
{
    return actor(objectIdKodora);
}

void AfterCredit::runEventSequence(int beat)
{
    switch (beat) {
    case 0: arrive(); break;
    case 1:
        animateWalk(objectIdHero, facingRight);
        playMessage(40);
        break;
    case 2: playMessage(41); break;
    case 3: playMessage(42); break;
    case 4: groundShakes(); break;
    case 5:
        animateWalk(objectIdHero, facingUp);
        animateWalk(objectIdKodora, facingUp);
        playMessage(43);
        break;
    case 6:
        playMessage(44);
        engine::AudioEngine::getInstance().playBackgroundMusic("bgm_epilogue_2.mp3", true);
        break;
    case 7:
        animateWalk(objectIdHero, facingRight);
        playMessage(45);
        break;
    case 8: playMessage(46); break;
    case 9:
        actor(objectIdHero)->runAction(JumpBy::create(0.3f, Vec2::ZERO, hopHeight, 1));
        playMessage(47);
        break;
    case 10:
        animateWalk(objectIdKodora, facingLeft);
        playMessage(48);
        break;
    case 11: bootsLost(); break;
    case 12: playMessage(49); break;
    case 13: playMessage(50); break;
    case 14: {
        playMessage(51);
        engine::Node* dragon = getChildByTag(tagDragon);
        engine::Sprite* flying = StagePicture::fromFile("after_credit_dragon_5.png", dragon->getContentSize());
        flying->setAnchorPoint(dragon->getAnchorPoint());
        flying->setPosition(dragon->getPosition());
        addChild(flying, dragon->getLocalZOrder(), tagDragonFly);
        dragon->removeFromParent();
        const float drop = StageLayout::visibleSize().height - flying->getPositionY();
        flying->runAction(engine::EaseIn::create(MoveBy::create(0.6f, Vec2(0.0f, -drop)), 2.0f));
        break;
    }
    case 15: dragonSwoops(); break;
    case 16: calmDown(); break;
    case 17:
        startFadeVolume(0.1f);
        playMessage(52);
        getChildByTag(tagWhite)->runAction(engine::FadeIn::create(6.0f));
        break;
    case 18:
        // The white screen of the closing words is the end: nothing is left to skip.
        if (engine::Node* menu = getChildByTag(tagMenu))
            menu->setVisible(false);
        closingWords();
        break;
    case lastSequence:
        startFadeVolume(0.017f);
        scheduleOnce([this](float) { skip(this); }, 3.0f, "skip");
        break;
    default: break;
    }
}

// In one beat the message stays on screen while the next beat starts; otherwise it is closed
// first. The sequence number has to be read before runNextSequence moves the story on.
void AfterCredit::onMessageEnded(engine::Ref*)
{
    if (getSequence() != stayingMessageSequence)
        closeMessage();
    runNextSequence(this);
}

void AfterCredit::skip(engine::Ref*)
{
    if (isLeaving())
        return;
    // Ends the drag-sound timer, a running volume fade and the delayed skip of the last beat. Left
    // alive, the drag timer would start a new effect within 0.1 s of stopAllEffects. The volumes
    // are restored below because the audio engine is shared with the next scene.
    unscheduleAllCallbacks();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(Kelo::StoryMusic::usualVolume);
    audio.setEffectsVolume(Kelo::StoryMusic::usualVolume);
    leave(engine::TransitionFade::create(reviewTransition, Review::createScene()));
}

void AfterCredit::fadeVolume(float)
{
    // The step is fixed per call and the elapsed time is ignored, so the interval given to
    // startFadeVolume alone sets the speed.
    if (Kelo::StoryMusic::fadeStep(0.01f))
        unschedule(fadeVolumeKey);
}

void AfterCredit::startFadeVolume(float interval)
{
    schedule([this](float dt) { fadeVolume(dt); }, interval, fadeVolumeKey);
}

void AfterCredit::arrive()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(Kelo::StoryMusic::usualVolume);
    audio.playBackgroundMusic("bgm_epilogue_1.mp3", true);

    engine::Sprite* hero = actor(objectIdHero);
    // With a width of 320 and a hero 32 wide the vector is -192: the hero goes from 320 to 128,
    // the monster from 352 to 160. Both take 3 s, so the gap between them holds.
    const Vec2 walk(-(StageLayout::visibleSize().width / 2 + hero->getContentSize().width), 0.0f);
    kodora()->runAction(MoveBy::create(3.0f, walk));
    hero->runAction(Sequence::create({
        MoveBy::create(3.0f, walk),
        DelayTime::create(0.5f),
        face(objectIdHero, facingDown),
        DelayTime::create(0.1f),
        createTurnAnimate(objectIdHero, facingRight),
        DelayTime::create(0.4f),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
}

// The father is coming: the ground trembles and rumbles until he has gone again.
void AfterCredit::groundShakes()
{
    // Hero and monster jump after the same 2.2 s, but only the hero's sequence calls the next
    // beat; a second call would push the story on twice.
    actor(objectIdHero)->runAction(Sequence::create({
        DelayTime::create(2.2f),
        JumpBy::create(0.3f, Vec2::ZERO, hopHeight, 1),
        face(objectIdHero, facingUp),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
    kodora()->runAction(Sequence::create({
        DelayTime::create(2.2f),
        JumpBy::create(0.3f, Vec2::ZERO, hopHeight, 1),
        face(objectIdKodora, facingUp),
    }));
    flash(0.0f, 3);

    // A 0.1 s cycle of zero-length moves, 8 points up and right and then back, gives a hard jolt.
    // The moves add up to zero, so the picture does not drift however long it runs.
    engine::Action* jolt = getChildByTag(tagBg1)->runAction(engine::RepeatForever::create(Sequence::create(
        {MoveBy::create(0.0f, Vec2(8.0f, 8.0f)), DelayTime::create(0.05f), MoveBy::create(0.0f, Vec2(-8.0f, -8.0f)),
         DelayTime::create(0.05f)})));
    jolt->setTag(tagActionShake);
    // The growing offset gives cycles of 0.10, 0.15 and 0.20 s with 0.05 s hidden in each, so the
    // three layers blink out of step.
    float offset = 0.0f;
    for (int tag : {tagBg2_1, tagBg2_2, tagBg2_3}) {
        engine::Action* flicker = getChildByTag(tag)->runAction(engine::RepeatForever::create(Sequence::create(
            {DelayTime::create(0.05f + offset), engine::Hide::create(), DelayTime::create(0.05f), engine::Show::create()})));
        flicker->setTag(tagActionShake);
        offset += 0.05f;
    }
    schedule([](float) { engine::AudioEngine::getInstance().playEffect("se_drag.mp3"); }, 0.1f, dragSoundKey);
}

// The monster's boots come off and it falls out of the picture; the father lands.
void AfterCredit::bootsLost()
{
    engine::Node* monster = kodora();
    engine::Sprite* boot = StagePicture::fromFrame("item_68.png", engine::Size(32.0f, 32.0f));
    boot->setAnchorPoint(Vec2(0.5f, 0.5f));
    boot->setPosition(monster->getPosition() + Vec2(monster->getContentSize().width / 2, monster->getContentSize().height / 2));
    addChild(boot, actorZ, tagBoot);

    monster->stopActionByTag(tagActionWalk);
    engine::Action* barefoot = StoryAnimation::walkForever(objectIdKodoraNoBoot, facingDown, walkFrameSeconds);
    barefoot->setTag(tagActionWalk);
    monster->runAction(barefoot);
    monster->runAction(Sequence::create({
        DelayTime::create(0.4f),
        engine::EaseIn::create(MoveBy::create(0.4f, Vec2(0.0f, -(monster->getPositionY() + monster->getContentSize().height))), 2.0f),
        engine::RemoveSelf::create(),
    }));

    getChildByTag(tagWhite)->runAction(Sequence::create({
        DelayTime::create(0.8f),
        engine::FadeTo::create(0.0f, 255),
        DelayTime::create(0.2f),
        engine::FadeTo::create(0.0f, 0),
        DelayTime::create(0.2f),
        engine::FadeTo::create(0.0f, 255),
        DelayTime::create(0.2f),
        engine::FadeTo::create(0.0f, 0),
        DelayTime::create(0.2f),
        engine::FadeIn::create(1.0f),
        DelayTime::create(0.5f),
        engine::FadeOut::create(1.0f),
    }));

    engine::Node* dragon = getChildByTag(tagDragon);
    dragon->runAction(Sequence::create({
        DelayTime::create(5.0f),
        engine::EaseOut::create(MoveBy::create(1.0f, Vec2(0.0f, -dragon->getContentSize().height / 2)), 2.0f),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
    engine::Sprite* hero = actor(objectIdHero);
    hero->runAction(Sequence::create({
        DelayTime::create(5.5f),
        JumpBy::create(0.3f, Vec2(-hero->getContentSize().width, 0.0f), hopHeight, 1),
    }));
}

void AfterCredit::dragonSwoops()
{
    const engine::Size visible = StageLayout::visibleSize();
    engine::Node* flying = getChildByTag(tagDragonFly);
    engine::Sprite* hero = actor(objectIdHero);
    // The fall from beat 14 may still be running if its message ended quickly, and would add to
    // the swoop.
    flying->stopAllActions();
    flying->setRotation(-90.0f);
    // Turned a quarter, its height is its width on screen.
    const float span = flying->getContentSize().height;
    flying->setPosition(visible.width + span, hero->getPositionY() + 64.0f);
    // A negative height turns the jump into a dip: from 64 above the hero's y it sinks 60 by
    // mid-flight, to 4 above, and climbs again. Mid-flight is at 0.2 s, just when the hero and the
    // boot vanish, as if snatched up.
    flying->runAction(JumpBy::create(0.4f, Vec2(-(visible.width + span), 0.0f), -60.0f, 1));

    if (engine::Node* boot = getChildByTag(tagBoot))
        boot->runAction(Sequence::create({DelayTime::create(0.2f), engine::RemoveSelf::create()}));
    // The callback stands before RemoveSelf because removal ends the node's actions. Later beats
    // can no longer use the hero.
    hero->runAction(Sequence::create({
        DelayTime::create(0.2f),
        CallFunc::create([this] { runNextSequence(this); }),
        engine::RemoveSelf::create(),
    }));
}

void AfterCredit::calmDown()
{
    unschedule(dragSoundKey);
    // The shake can be cut at any point, leaving a layer hidden or the front one 8 points off, so
    // visibility and position are put back by hand.
    for (int tag : {tagBg1, tagBg2_1, tagBg2_2, tagBg2_3}) {
        engine::Node* bg = getChildByTag(tag);
        bg->stopAllActionsByTag(tagActionShake);
        bg->setVisible(true);
    }
    getChildByTag(tagBg1)->setPosition(0.0f, 0.0f);

    const float drop = 32.0f + StageLayout::extraBand();
    getChildByTag(tagDragonSmall)->runAction(Sequence::create({
        DelayTime::create(2.0f),
        CallFunc::create([this] { runNextSequence(this); }),
        engine::EaseOut::create(engine::Spawn::create({MoveBy::create(8.0f, Vec2(0.0f, -drop)), engine::ScaleTo::create(8.0f, 0.8f)}), 2.0f),
    }));
}

// The hero's last cry, word by word, each trembling as it fades; then a small "to be
// continued, maybe" in the corner.
void AfterCredit::closingWords()
{
    const engine::Size visible = StageLayout::visibleSize();
    auto word = [this](const char* text, float size, Vec2 anchor, Vec2 at, float shownAt) {
        engine::Label* label = engine::Label::createWithTTF(text, StageLayout::fontFile, size);
        label->setTextColor(engine::Color4B::BLACK);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setOpacity(0);
        addChild(label, wordZ);
        label->runAction(Sequence::create({DelayTime::create(shownAt), engine::FadeTo::create(0.0f, 255)}));
        return label;
    };
    auto trembleAndFade = [](engine::Node* label, float from) {
        label->runAction(Sequence::create({DelayTime::create(from), engine::RepeatForever::create(Sequence::create(
                                                                        {MoveBy::create(0.0f, Vec2(0.0f, 6.0f)), DelayTime::create(0.04f), MoveBy::create(0.0f, Vec2(0.0f, -6.0f)),
                                                                         DelayTime::create(0.04f)}))}));
        label->runAction(Sequence::create({DelayTime::create(from + 0.04f), engine::FadeOut::create(4.0f)}));
    };

    const float middleX = visible.width / 2;
    const float middleY = visible.height / 2;
    struct Cry {
        const char* text;
        float y;
        float at;
    };
    for (const Cry& cry : {Cry{"おれは", middleY + 54.0f, 4.0f}, Cry{"勇者", middleY + 18.0f, 4.4f},
                           Cry{"やめたんだぁぁぁ！！", middleY - 18.0f, 4.8f}, Cry{"（泣）", middleY - 54.0f, 5.2f}})
        trembleAndFade(word(cry.text, 28.0f, Vec2(0.5f, 0.5f), Vec2(middleX, cry.y), cry.at), cry.at);
    // A skip stops the music; the tune must not start again during the fade to the review.
    runAction(Sequence::create({DelayTime::create(4.8f), CallFunc::create([this] {
                                    if (!isLeaving())
                                        engine::AudioEngine::getInstance().playBackgroundMusic("bgm_slot.mp3", false);
                                })}));

    // Right to left from the corner: かも, then く, づ, つ.
    engine::Label* maybe = word("かも", 16.0f, Vec2(1.0f, 0.0f), Vec2(visible.width - 10.0f, 70.0f), 10.0f);
    float right = maybe->getPositionX() - maybe->getContentSize().width - 4.0f;
    const float kanaAt[] = {8.0f, 8.5f, 9.0f};
    const char* kana[] = {"く", "づ", "つ"};
    for (int i = 0; i < 3; ++i) {
        engine::Label* label = word(kana[i], 20.0f, Vec2(1.0f, 0.0f), Vec2(right, 70.0f), kanaAt[2 - i]);
        right -= label->getContentSize().width;
    }
    maybe->runAction(Sequence::create({DelayTime::create(11.0f), engine::FadeOut::create(4.0f), DelayTime::create(3.0f),
                                       CallFunc::create([this] { runNextSequence(this); })}));
}

void AfterCredit::flash(float delay, int times)
{
    std::vector<FiniteTimeAction*> steps = {DelayTime::create(delay)};
    // Each round takes 0.2 s and ends transparent, so three flashes last 0.6 s; with times at 0
    // only the delay remains.
    for (int i = 0; i < times; ++i)
        steps.insert(steps.end(), {engine::FadeTo::create(0.1f, 255), engine::FadeTo::create(0.1f, 0)});
    getChildByTag(tagWhite)->runAction(Sequence::create(steps));
}
