#include "events/stages/GameEventStageCatalog.h"

#include "events/stages/GameEventStage1.h"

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
