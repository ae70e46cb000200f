#pragma once
// Floor 12: the chest's dull stone turns into a mason's trowel at the altar, the trowel mends
// the broken bridge, and the fire lit on the altar shows how to set the switch across it.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage12 : public GameEventStageAbstract {
public:
    static GameEventStage12* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
