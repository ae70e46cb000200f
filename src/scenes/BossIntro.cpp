#include "scenes/BossIntro.h"

#include "scenes/StoryAnimation.h"
#include "scenes/Whacamole.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <vector>

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::JumpBy;
using engine::MoveBy;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr int actorZ = 500;
// The statues and the boss's costume use this level, one above the actors, so they cover an actor
// wherever the two overlap.
constexpr int statueZ = 501;
constexpr int whiteZ = 1000;
constexpr std::uint8_t fadeLayerAlpha = 196;
constexpr float battleTransition = 1.0f;

// An instant sideways move.
FiniteTimeAction* jolt(float dx)
{
    return MoveBy::create(0.0f, Vec2(dx, 0.0f));
}

// A tremble: 8 points left, 16 right, 8 left again, 0.05 s apart; `pauses` come between trembles.
std::vector<FiniteTimeAction*> trembles(const std::vector<float>& pauses)
{
    // There is one more tremble than there are pauses, so an empty list still gives one. The
    // offsets -8, +16 and -8 add up to zero, which leaves the node where it began. For pauses of
    // 0.1 and 0.2 the result is three trembles of 0.1 s each and lasts 0.6 s.
    std::vector<FiniteTimeAction*> steps;
    for (std::size_t i = 0; i <= pauses.size(); ++i) {
        steps.insert(steps.end(), {jolt(-8.0f), DelayTime::create(0.05f), jolt(16.0f), DelayTime::create(0.05f), jolt(-8.0f)});
        if (i < pauses.size())
            steps.push_back(DelayTime::create(pauses[i]));
    }
    return steps;
}

} // namespace

engine::Scene* BossIntro::createScene()
{
    return sceneWith(create());
}

BossIntro* BossIntro::create()
{
    return engine::createAutoreleased<BossIntro>();
}

void BossIntro::initSound()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("bgm_0.mp3", true);
}

void BossIntro::initDisplay()
{
    addStripsAndSkip();
    addField("boss_intro_bg.png");

    // At level 300 the shade lies below the actors at 500 and the statues at 501, so these keep
    // their full brightness in the dark hall.
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, fadeLayerAlpha));
    addChild(shade, 300, tagFadeLayer);

    for (float row : {3.0f, 7.0f}) {
        addPicture("boss_intro_statue_left.png", 1.0f, row, statueZ);
        addPicture("boss_intro_statue_right.png", 7.0f, row, statueZ);
    }

    engine::Sprite* fake = addPicture("boss_intro_fake_1.png", 4.0f, 5.0f, statueZ, tagFake);
    fake->runAction(Kelo::StoryAnimation::forever(
        Kelo::StoryAnimation::pictures({"boss_intro_fake_1.png", "boss_intro_fake_2.png"}, 0.5f)));

    addPicture("boss_intro_kodora.png", 4.5f, 4.0f, actorZ, tagKodora);
    // The blue monster and the empty costume are created hidden so that costumeSplits only has to
    // switch visibility. The blue picture has the same address as the plain one, which makes the
    // change happen on the spot.
    addPicture("boss_intro_blue_kodora_1.png", 4.5f, 4.0f, actorZ, tagBlueKodora)->setVisible(false);
    addPicture("boss_intro_fake_back.png", 4.0f, 6.0f, actorZ, tagFakeBack)->setVisible(false);

    addActor(objectIdChoro, facingUp, 4.5f, 8.0f, actorZ);
    addActor(objectIdMaccho1, facingUp, 4.0f, 9.0f, actorZ);
    addActor(objectIdMaccho2, facingUp, 5.0f, 9.0f, actorZ);
    for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2})
        animateWalk(companion, facingUp);
}

void BossIntro::runEventSequence(int beat)
{
    switch (beat) {
    case 0: enterHero(); break;
    case 1:
        playMessage(1);
        kodoraHops(16.0f, 2, 0.4f);
        break;
    case 2: companionsJump(); break;
    case 3: playMessage(2); break;
    case 4:
        playMessage(3);
        kodoraHops(16.0f, 2, 0.4f);
        break;
    case 5:
        playMessage(4);
        companionsFlee();
        break;
    case 6: heroSteps(); break;
    case 7: playMessage(5); break;
    case 8: playMessage(6); break;
    case 9: playMessage(7); break;
    case 10: playMessage(8); break;
    case 11:
        playMessage(9);
        firstBlows();
        break;
    case 12: costumeSplits(); break;
    case 13: playMessage(10); break;
    case 14: {
        engine::Node* blue = getChildByTag(tagBlueKodora);
        blue->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] {
                                              getChildByTag(tagKodora)->setVisible(true);
                                              runNextSequence(this);
                                          }),
                                          engine::RemoveSelf::create()}));
        break;
    }
    case 15:
        playMessage(11);
        getChildByTag(tagKodora)->runAction(engine::RepeatForever::create(JumpBy::create(0.3f, Vec2::ZERO, 32.0f, 1)));
        break;
    case 16: playMessage(12); break;
    case lastSequence: skip(this); break;
    default: break;
    }
}

void BossIntro::skip(engine::Ref*)
{
    // Both the skip button and the last beat come here. Once the scene is leaving, a further call
    // returns before it can repeat the thunder or build a second battle scene.
    if (isLeaving())
        return;
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.playEffect("se_thunder.mp3");
    leave(engine::TransitionSplitCols::create(battleTransition, Whacamole::createScene()));
}

void BossIntro::enterHero()
{
    // The hero joins the cast only now, so beats that look him up with actor() must come after
    // this one. He walks in from column 7.2 to 5.0, starts back to 7.3 and then creeps to 6.8,
    // which is where heroSteps picks him up.
    engine::Sprite* hero = addActor(objectIdHero, "object_0_4_1.png", getPositionByAddress(7.2f, 3.0f), actorZ);
    animateWalk(objectIdHero, facingLeft);
    hero->runAction(Sequence::create({
        MoveTo::create(0.1f, getPositionByAddress(7.0f, 3.0f)),
        DelayTime::create(0.1f),
        MoveTo::create(0.5f, getPositionByAddress(6.0f, 3.0f)),
        DelayTime::create(0.1f),
        MoveTo::create(0.5f, getPositionByAddress(5.0f, 3.0f)),
        DelayTime::create(0.2f),
        face(objectIdHero, facingDown),
        DelayTime::create(1.0f),
        JumpBy::create(0.2f, Vec2::ZERO, 60.0f, 1),
        face(objectIdHero, facingRight),
        MoveTo::create(0.2f, getPositionByAddress(7.3f, 3.0f)),
        face(objectIdHero, facingDown),
        DelayTime::create(1.0f),
        MoveTo::create(1.0f, getPositionByAddress(6.8f, 3.0f)),
        DelayTime::create(0.5f),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
}

void BossIntro::companionsJump()
{
    for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2}) {
        std::vector<FiniteTimeAction*> steps = {JumpBy::create(0.2f, Vec2::ZERO, 40.0f, 1)};
        // All three jump at once, but only one of them carries the callback. If each had it, the
        // story would advance three beats instead of one. The next beat starts after 0.2 + 0.5 =
        // 0.7 s.
        if (companion == objectIdChoro) {
            steps.push_back(DelayTime::create(0.5f));
            steps.push_back(CallFunc::create([this] { runNextSequence(this); }));
        }
        actor(companion)->runAction(Sequence::create(steps));
    }
}

// Each companion jumps in fright, turns to the viewer and slides out of the hall.
void BossIntro::companionsFlee()
{
    for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2}) {
        std::vector<FiniteTimeAction*> steps = {
            JumpBy::create(0.2f, Vec2::ZERO, 40.0f, 1),
            DelayTime::create(0.05f),
            face(companion, facingDown),
            MoveBy::create(0.2f, Vec2(0.0f, -tile)),
        };
        // Choro stands in row 8, one row further into the hall than the other two in row 9, so he
        // needs a second step to get out.
        if (companion == objectIdChoro)
            steps.push_back(MoveBy::create(0.2f, Vec2(0.0f, -tile)));
        // The companions are gone for good after this, so later beats must not look them up.
        steps.push_back(engine::RemoveSelf::create());
        actor(companion)->runAction(Sequence::create(steps));
    }
}

void BossIntro::heroSteps()
{
    // Two quick moves, from 6.8 to column 6 and then from row 3 to row 5, bring the hero level
    // with the costume at column 4, row 5. Turning him left at the end makes him face it for the
    // blows.
    actor(objectIdHero)->runAction(Sequence::create({
        engine::Spawn::create({createTurnAnimate(objectIdHero, facingLeft), MoveTo::create(0.08f, getPositionByAddress(6.0f, 3.0f))}),
        engine::Spawn::create({createTurnAnimate(objectIdHero, facingDown), MoveTo::create(0.2f, getPositionByAddress(6.0f, 5.0f))}),
        CallFunc::create([this] { animateWalk(objectIdHero, facingLeft); }),
        DelayTime::create(0.5f),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
}

// Three blows at the boss, 0.1 s and then 0.2 s apart; the costume trembles with each.
void BossIntro::firstBlows()
{
    // Each blow takes 0.1 s and uses the same pauses as the trembling, so both actions have
    // strokes starting at 0, 0.2 and 0.5 s. Changing the delay inside a blow would put hero and
    // costume out of step. The moves of -16 and +16 cancel out, so he ends where he stood.
    std::vector<FiniteTimeAction*> blows;
    const std::vector<float> pauses = {0.1f, 0.2f};
    for (std::size_t i = 0; i <= pauses.size(); ++i) {
        blows.insert(blows.end(), {jolt(-16.0f), CallFunc::create([this] { playOpenSound(); }), DelayTime::create(0.1f), jolt(16.0f)});
        if (i < pauses.size())
            blows.push_back(DelayTime::create(pauses[i]));
    }
    actor(objectIdHero)->runAction(Sequence::create(blows));
    getChildByTag(tagFake)->runAction(Sequence::create(trembles(pauses)));
}

// The shade lifts and a white flash covers the moment the costume splits: behind it the
// monster turns blue and the empty costume lies on the floor.
void BossIntro::costumeSplits()
{
    getChildByTag(tagFadeLayer)->runAction(Sequence::create({engine::FadeOut::create(1.0f), engine::RemoveSelf::create()}));

    engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0));
    addChild(white, whiteZ, tagWhite);
    // The white layer starts clear and is opaque after 1 s. The next beat begins at 2 s, while the
    // flash still covers the hall, and the layer then fades for another second before it removes
    // itself.
    white->runAction(Sequence::create({
        engine::FadeIn::create(1.0f),
        CallFunc::create([this] {
            // This swap must wait for the end of the fade-in, since only a fully white screen
            // hides the sudden change of pictures.
            getChildByTag(tagKodora)->setVisible(false);
            getChildByTag(tagBlueKodora)->setVisible(true);
            getChildByTag(tagFakeBack)->setVisible(true);
        }),
        DelayTime::create(1.0f),
        CallFunc::create([this] { runNextSequence(this); }),
        engine::FadeOut::create(1.0f),
        engine::RemoveSelf::create(),
    }));

    // Five strikes of 0.2 s fill exactly the 1 s of the fade-in, so the hero is back at his place
    // when the screen is white.
    constexpr int strikes = 5;
    std::vector<FiniteTimeAction*> blows;
    for (int i = 0; i < strikes; ++i)
        blows.insert(blows.end(), {jolt(16.0f), CallFunc::create([this] { playOpenSound(); }), DelayTime::create(0.1f),
                                   jolt(-16.0f), DelayTime::create(0.1f)});
    actor(objectIdHero)->runAction(Sequence::create(blows));

    // Five trembles with four pauses last 5 x 0.1 + 4 x 0.1 = 0.9 s. The costume is thus removed
    // 0.1 s before the flash is complete, when the white is already nearly opaque.
    std::vector<FiniteTimeAction*> shaking = trembles(std::vector<float>(strikes - 1, 0.1f));
    shaking.push_back(engine::RemoveSelf::create());
    getChildByTag(tagFake)->runAction(Sequence::create(shaking));
}

void BossIntro::kodoraHops(float height, int hops, float seconds)
{
    // The time covers all hops together: two hops in 0.4 s take 0.2 s each. The zero offset brings
    // the monster down where it started.
    getChildByTag(tagKodora)->runAction(JumpBy::create(seconds, Vec2::ZERO, height, hops));
}

void BossIntro::playOpenSound()
{
    engine::AudioEngine::getInstance().playEffect("se_open.mp3");
}
