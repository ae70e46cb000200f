#include "stage/StageExits.h"

#include "app/SceneFlow.h"
#include "events/GameEventHandler.h"
#include "scenes/BossIntro.h"
#include "scenes/Interval.h"

namespace Kelo {

engine::Scene* StageExits::title()
{
    return SceneFlow::createTitleScene();
}

engine::Scene* StageExits::interval(unsigned int clearedFloor)
{
    return Interval::createScene(clearedFloor);
}

engine::Scene* StageExits::bossIntro()
{
    return BossIntro::createScene();
}

void StageExits::releaseFloorScript()
{
    GameEventHandler::releaseEventInstance();
}

} // namespace Kelo
