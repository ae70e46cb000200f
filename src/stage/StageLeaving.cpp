// The ways off a floor: retry, another floor, the stairs, the boss and the title.

#include "stage/Stage.h"

#include "data/ModelPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Transition.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "platform/OSHandler.h"
#include "stage/StageExits.h"
#include "stage/StageLayout.h"

#include <algorithm>
#include <string>

namespace {

void fadeTo(engine::Scene* scene, float seconds)
{
    if (scene)
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(seconds, scene));
}

const char* const leaveForFloorKey = "leaveForFloor";

void clearFlags()
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.currentFlags = 0;
    Kelo::ModelPlayer::save(player);
}

} // namespace

void Stage::retryCurrentStage()
{
    leaveForFloor(stage);
}

// The new floor's initialisation records it as the current one.
void Stage::txToStage(unsigned int floor)
{
    leaveForFloor(floor);
}

// A command asks for the floor while this floor's queue is still walking the shared
// sequences, and building the floor empties and refills them with its load. So the floor is
// built at the start of the first frame after that queue has finished; until then this
// stage takes no input.
void Stage::leaveForFloor(unsigned int floor)
{
    leaving_ = true;
    enterWaitState();
    schedule([this, floor](float) {
        if (!Kelo::GameEventStageAbstract::isIdle())
            return;
        unschedule(leaveForFloorKey);
        clearFlags();
        fadeTo(Stage::createScene(floor), 1.0f);
    },
             leaveForFloorKey);
}

void Stage::enterNextStage()
{
    playSoundEffect("se_stares.mp3");
    Kelo::GameEventHandler::releaseEventInstance();
    fadeTo(Kelo::StageExits::interval(stage), 1.0f);
}

void Stage::enterBossStage()
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.completedStages = std::max(player.completedStages, static_cast<int>(stage));
    if (stage == 30)
        Kelo::OSHandler::gameCenterAchievementSubmit(("clear" + std::to_string(stage)).c_str(), 100.0);
    player.currentFlags = 0;
    Kelo::ModelPlayer::save(player);

    const engine::Size visible = Kelo::StageLayout::visibleSize();
    engine::LayerColor* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), visible.width, visible.height);
    white->setPosition(0.0f, 0.0f);
    addChild(white, 1000);
    white->runAction(engine::Sequence::create({
        engine::FadeTo::create(3.0f, 255),
        engine::CallFunc::create([this] {
            stopBGM();
            Kelo::GameEventHandler::releaseEventInstance();
            fadeTo(Kelo::StageExits::bossIntro(), 4.0f);
        }),
    }));
}

void Stage::txToTitle()
{
    fadeTo(Kelo::StageExits::title(), 1.0f);
}
