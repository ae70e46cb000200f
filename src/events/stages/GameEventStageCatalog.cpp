#include "events/GameEventStageCatalog.h"

#include "events/stages/GameEventStage1.h"
#include "events/stages/GameEventStage2.h"
#include "events/stages/GameEventStage3.h"
#include "events/stages/GameEventStage4.h"
#include "events/stages/GameEventStage5.h"
#include "events/stages/GameEventStage6.h"
#include "events/stages/GameEventStage7.h"
#include "events/stages/GameEventStage8.h"
#include "events/stages/GameEventStage9.h"
#include "events/stages/GameEventStage10.h"
#include "events/stages/GameEventStage11.h"
#include "events/stages/GameEventStage12.h"
#include "events/stages/GameEventStage13.h"
#include "events/stages/GameEventStage14.h"
#include "events/stages/GameEventStage15.h"
#include "events/stages/GameEventStage16.h"
#include "events/stages/GameEventStage17.h"
#include "events/stages/GameEventStage18.h"
#include "events/stages/GameEventStage19.h"
#include "events/stages/GameEventStage20.h"
#include "events/stages/GameEventStage21.h"
#include "events/stages/GameEventStage22.h"
#include "events/stages/GameEventStage23.h"
#include "events/stages/GameEventStage24.h"
#include "events/stages/GameEventStage25.h"
#include "events/stages/GameEventStage26.h"
#include "events/stages/GameEventStage27.h"
#include "events/stages/GameEventStage28.h"
#include "events/stages/GameEventStage29.h"
#include "events/stages/GameEventStage30.h"

#include <array>

namespace Kelo {

namespace {

using Factory = GameEventStageAbstract* (*)();

// Gives the factories one common signature. A pointer to a floor's own create() has that floor's
// return type and does not convert to Factory, so this wrapper calls it and converts the resulting
// object pointer to the base class instead.
template <class Floor>
GameEventStageAbstract* make()
{
    return Floor::create();
}

// Index = floor number; a floor joins the game with one line here, in any order.
const std::array<Factory, 31> floorScripts = [] {
    // The braces set the 31 slots to null. Slot 0 stays that way, and a floor without a line below
    // would too, which create() reports as null. Floor 31 would need the size raised both here and
    // in the declaration above.
    std::array<Factory, 31> scripts{};
    scripts[1] = &make<GameEventStage1>;
    scripts[2] = &make<GameEventStage2>;
    scripts[3] = &make<GameEventStage3>;
    scripts[4] = &make<GameEventStage4>;
    scripts[5] = &make<GameEventStage5>;
    scripts[6] = &make<GameEventStage6>;
    scripts[7] = &make<GameEventStage7>;
    scripts[8] = &make<GameEventStage8>;
    scripts[9] = &make<GameEventStage9>;
    scripts[10] = &make<GameEventStage10>;
    scripts[11] = &make<GameEventStage11>;
    scripts[12] = &make<GameEventStage12>;
    scripts[13] = &make<GameEventStage13>;
    scripts[14] = &make<GameEventStage14>;
    scripts[15] = &make<GameEventStage15>;
    scripts[16] = &make<GameEventStage16>;
    scripts[17] = &make<GameEventStage17>;
    scripts[18] = &make<GameEventStage18>;
    scripts[19] = &make<GameEventStage19>;
    scripts[20] = &make<GameEventStage20>;
    scripts[21] = &make<GameEventStage21>;
    scripts[22] = &make<GameEventStage22>;
    scripts[23] = &make<GameEventStage23>;
    scripts[24] = &make<GameEventStage24>;
    scripts[25] = &make<GameEventStage25>;
    scripts[26] = &make<GameEventStage26>;
    scripts[27] = &make<GameEventStage27>;
    scripts[28] = &make<GameEventStage28>;
    scripts[29] = &make<GameEventStage29>;
    scripts[30] = &make<GameEventStage30>;
    return scripts;
}();

} // namespace

GameEventStageAbstract* GameEventStageCatalog::create(int floor)
{
    // The range tests must come before the lookup, since operator[] does not check its index.
    // Floor 30 passes, while 0, 31 and negative numbers return null without touching the table.
    if (floor < 1 || floor >= static_cast<int>(floorScripts.size()) || floorScripts[floor] == nullptr) {
        return nullptr;
    }
    return floorScripts[floor]();
}

} // namespace Kelo
