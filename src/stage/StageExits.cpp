/*
 * Passes each request straight to the target scene's createScene and returns the result unchecked;
 * interval also hands on the cleared floor.
 */
#include "stage/StageExits.h"

#include "scenes/BossIntro.h"
#include "scenes/Interval.h"
#include "scenes/Title.h"

namespace Kelo {

engine::Scene* StageExits::title()
{
    return Title::createScene();
}

engine::Scene* StageExits::interval(unsigned int clearedFloor)
{
    return Interval::createScene(clearedFloor);
}

engine::Scene* StageExits::bossIntro()
{
    return BossIntro::createScene();
}

} // namespace Kelo
