#include "stage/StageExits.h"

namespace Kelo {

// The title, interval and boss introduction scenes come with their own issues; until then
// the exits that lead to them keep the stage running.
engine::Scene* StageExits::title()
{
    return nullptr;
}

engine::Scene* StageExits::interval(unsigned int)
{
    return nullptr;
}

engine::Scene* StageExits::bossIntro()
{
    return nullptr;
}

} // namespace Kelo
