#include "scenes/AfterBoss2.h"

#include "scenes/Credit.h"
#include "scenes/StoryMusic.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::JumpBy;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr int actorZ = 500;
// How long the monster looks each way: a turn alone shows its frame for a single frame, so
// without a pause the looking around would pass unseen.
constexpr float lookSeconds = 0.3f;
const char* const fadeVolumeKey = "fadeVolume";

} // namespace

engine::Scene* AfterBoss2::createScene()
{
    return sceneWith(create());
}

AfterBoss2* AfterBoss2::create()
{
    return engine::createAutoreleased<AfterBoss2>();
}

void AfterBoss2::initDisplay()
{
    addStripsAndSkip();
    addField("after_boss2_bg.png");
    // The hero and the monster wait hidden at the entrance until the Show in arrive; their walk
    // animations are started here already.
    addActor(objectIdHero, "object_0_4_1.png", getPositionByAddress(4.5f, 0.0f), actorZ)->setVisible(false);
    addActor(objectIdKodora, facingDown, 4.5f, 0.0f, actorZ)->setVisible(false);
    animateWalk(objectIdHero, facingDown);
    animateWalk(objectIdKodora, facingDown);
    addActor(objectIdChoro, facingUp, 4.5f, 7.0f, actorZ);
    addActor(objectIdMaccho1, facingUp, 4.0f, 8.0f, actorZ);
    addActor(objectIdMaccho2, facingUp, 5.0f, 8.0f, actorZ);
    for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2})
        animateWalk(companion, facingUp);
}

void AfterBoss2::runEventSequence(int beat)
{
    switch (beat) {
    case 0: arrive(); break;
    case 1: playMessage(30); break;
    case 2: playMessage(31); break;
    case 3:
        animateWalk(objectIdHero, facingUp);
        playMessage(32);
        break;
    case 4: kodoraLooksAround(); break;
    case 5:
        animateWalk(objectIdKodora, facingDown);
        playMessage(33);
        break;
    case 6:
        animateWalk(objectIdHero, facingDown);
        playMessage(34);
        break;
    case 7: partWays(); break;
    case 8:
        for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2})
            animateWalk(companion, facingDown);
        playMessage(35);
        actor(objectIdChoro)->runAction(engine::RepeatForever::create(JumpBy::create(0.2f, Vec2::ZERO, 20.0f, 1)));
        break;
    case lastSequence: skip(this); break;
    default: break;
    }
}

void AfterBoss2::skip(engine::Ref*)
{
    if (isLeaving())
        return;
    // The credits take 8 s to fade in, and 8.0 / 0.08 gives 100 steps of 0.01 in that time. The
    // isLeaving check above keeps a second call from starting another transition.
    schedule([this](float dt) { fadeVolume(dt); }, 0.08f, fadeVolumeKey);
    leave(engine::TransitionFade::create(creditTransition, Credit::createScene()));
}

void AfterBoss2::fadeVolume(float)
{
    if (Kelo::StoryMusic::fadeStep(0.01f))
        unschedule(fadeVolumeKey);
}

// The hero and the monster come down from the way out; the companions jump for joy.
void AfterBoss2::arrive()
{
    // The three movements end together: the hero walks 0.6 s, the monster waits 0.1 s and walks
    // 0.5 s, the companions land after 0.4 + 0.2 s. If one of the others took longer, the first
    // message would open while somebody was still moving.
    actor(objectIdHero)->runAction(Sequence::create({
        engine::Show::create(),
        MoveTo::create(0.6f, getPositionByAddress(4.5f, 5.0f)),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
    actor(objectIdKodora)->runAction(Sequence::create({
        DelayTime::create(0.1f),
        engine::Show::create(),
        MoveTo::create(0.5f, getPositionByAddress(4.5f, 4.0f)),
    }));
    for (int companion : {objectIdChoro, objectIdMaccho1, objectIdMaccho2})
        actor(companion)->runAction(Sequence::create({DelayTime::create(0.4f), JumpBy::create(0.2f, Vec2::ZERO, 40.0f, 1)}));
}

void AfterBoss2::kodoraLooksAround()
{
    // The walk animation has to stop first, or its frames would overwrite the turns. Beat 5 starts
    // it again.
    std::vector<FiniteTimeAction*> steps = {
        engine::CallFuncN::create([this](engine::Node* node) { stopWalkCallback(node); }),
    };
    for (int facing : {facingRight, facingLeft, facingRight, facingLeft}) {
        steps.push_back(createTurnAnimate(objectIdKodora, facing));
        steps.push_back(DelayTime::create(lookSeconds));
    }
    steps.push_back(createTurnAnimate(objectIdKodora, facingDown));
    steps.push_back(CallFunc::create([this] { runNextSequence(this); }));
    actor(objectIdKodora)->runAction(Sequence::create(steps));
}

// The hero and the monster walk off; the companions step aside and turn to see them go.
void AfterBoss2::partWays()
{
    // The companions must clear column 4.5 in time: Choro steps aside within 0.1 s of the common
    // 0.2 s wait, while the hero, at five rows in 0.4 s, needs 0.16 s to reach row 7.
    actor(objectIdHero)->runAction(Sequence::create({
        DelayTime::create(0.2f),
        MoveTo::create(0.4f, getPositionByAddress(4.5f, 10.0f)),
        engine::RemoveSelf::create(),
    }));
    actor(objectIdKodora)->runAction(Sequence::create({
        DelayTime::create(0.4f),
        JumpBy::create(0.2f, Vec2::ZERO, 40.0f, 1),
        MoveTo::create(0.5f, getPositionByAddress(4.5f, 10.0f)),
        engine::RemoveSelf::create(),
    }));
    // This sequence leads on to beat 8 after about 0.5 s, while the monster, busy for 1.1 s, is
    // still walking off.
    actor(objectIdChoro)->runAction(Sequence::create({
        DelayTime::create(0.2f),
        face(objectIdChoro, facingLeft),
        MoveTo::create(0.1f, getPositionByAddress(5.5f, 7.0f)),
        DelayTime::create(0.2f),
        face(objectIdChoro, facingDown),
        CallFunc::create([this] { runNextSequence(this); }),
    }));
    actor(objectIdMaccho1)->runAction(Sequence::create({
        DelayTime::create(0.2f),
        face(objectIdMaccho1, facingRight),
        MoveTo::create(0.05f, getPositionByAddress(3.5f, 8.0f)),
        DelayTime::create(0.25f),
        face(objectIdMaccho1, facingDown),
    }));
    actor(objectIdMaccho2)->runAction(Sequence::create({
        DelayTime::create(0.2f),
        face(objectIdMaccho2, facingLeft),
        MoveTo::create(0.05f, getPositionByAddress(5.5f, 8.0f)),
        DelayTime::create(0.25f),
        face(objectIdMaccho2, facingDown),
    }));
}
