#include "stage/StageExits.h"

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

// The boss introduction comes with its own issue; until then this exit keeps the stage running.
engine::Scene* StageExits::bossIntro()
{
    return nullptr;
}

} // namespace Kelo
