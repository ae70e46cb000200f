/*
 * Plays the scene after the battle as numbered beats: five messages run while two actors face each
 * other between statues, then the hero and, after him, the monster walk down and off the field.
 * runEventSequence starts one beat, and the beats that move actors ask for the next one from a
 * callback inside their action sequence. The last beat and skip both leave for AfterBoss2 with a
 * one-second fade. The music started in beat 0 is not stopped here, so it carries over.
 */
#include "scenes/AfterBoss.h"

#include "scenes/AfterBoss2.h"
#include "scenes/StoryMusic.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

using engine::CallFunc;
using engine::MoveTo;
using engine::Sequence;

namespace {

constexpr int actorZ = 500;
constexpr int statueZ = 501;
const char* const music = "bgm_after_boss.mp3";

} // namespace

engine::Scene* AfterBoss::createScene()
{
    return sceneWith(create());
}

AfterBoss* AfterBoss::create()
{
    return engine::createAutoreleased<AfterBoss>();
}

void AfterBoss::initSound()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.preloadBackgroundMusic(music);
}

void AfterBoss::initDisplay()
{
    addStripsAndSkip();
    addField("boss_intro_bg.png");
    for (float row : {3.0f, 7.0f}) {
        addPicture("boss_intro_statue_left.png", 1.0f, row, statueZ);
        addPicture("boss_intro_statue_right.png", 7.0f, row, statueZ);
    }
    addActor(objectIdKodora, facingDown, 4.5f, 4.0f, actorZ);
    animateWalk(objectIdKodora, facingDown);
    addActor(objectIdHero, "object_0_4_1.png", getPositionByAddress(4.5f, 5.0f), actorZ);
    animateWalk(objectIdHero, facingUp);
}

void AfterBoss::runEventSequence(int beat)
{
    switch (beat) {
    case 0: {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.setBackgroundMusicVolume(Kelo::StoryMusic::usualVolume);
        audio.playBackgroundMusic(music, true);
        playMessage(20);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 4: playMessage(20 + beat); break;
    case 5:
        animateWalk(objectIdHero, facingDown);
        // The next beat starts after 0.2 s, when the hero is at row 8, so the monster hops while
        // he still walks the last two rows. RemoveSelf comes last because a removed node runs no
        // further actions.
        actor(objectIdHero)->runAction(Sequence::create({
            MoveTo::create(0.2f, getPositionByAddress(4.5f, 8.0f)),
            CallFunc::create([this] { runNextSequence(this); }),
            MoveTo::create(0.2f, getPositionByAddress(4.5f, 10.0f)),
            engine::RemoveSelf::create(),
        }));
        break;
    case 6:
        actor(objectIdKodora)->runAction(Sequence::create({
            engine::JumpBy::create(0.2f, engine::Vec2::ZERO, 40.0f, 1),
            engine::DelayTime::create(0.1f),
            MoveTo::create(0.5f, getPositionByAddress(4.5f, 10.0f)),
            CallFunc::create([this] { runNextSequence(this); }),
            engine::RemoveSelf::create(),
        }));
        break;
    case lastSequence: leave(engine::TransitionFade::create(1.0f, AfterBoss2::createScene())); break;
    default: break;
    }
}

void AfterBoss::skip(engine::Ref*)
{
    if (isLeaving())
        return;
    // Set here as well, since AfterBoss2's own code only fades the volume and relies on the level
    // it finds.
    engine::AudioEngine::getInstance().setBackgroundMusicVolume(Kelo::StoryMusic::usualVolume);
    leave(engine::TransitionFade::create(1.0f, AfterBoss2::createScene()));
}
