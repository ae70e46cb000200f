#include "events/stages/GameEventStageCatalog.h"

#include "events/stages/GameEventStage1.h"
#include "events/stages/GameEventStage2.h"
#include "events/stages/GameEventStage3.h"
#include "events/stages/GameEventStage4.h"
#include "events/stages/GameEventStage5.h"

#include <array>

namespace Kelo {

namespace {

using Factory = GameEventStageAbstract* (*)();

template <class Floor>
GameEventStageAbstract* make()
{
    return Floor::create();
}

// Index = floor number; a floor joins the game with one line here.
const std::array<Factory, 31> floorScripts = {
    nullptr,
    &make<GameEventStage1>,
    &make<GameEventStage2>,
    &make<GameEventStage3>,
    &make<GameEventStage4>,
    &make<GameEventStage5>,
};

} // namespace

GameEventStageAbstract* GameEventStageCatalog::create(int floor)
{
    if (floor < 1 || floor >= static_cast<int>(floorScripts.size()) || floorScripts[floor] == nullptr) {
        return nullptr;
    }
    return floorScripts[floor]();
}

} // namespace Kelo
