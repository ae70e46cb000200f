#pragma once
// Floor 13: a weapon shop that only lets the hero look at its goods; the marks on them tell how
// to set the panel switch that opens the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage13 : public GameEventStageAbstract {
public:
    static GameEventStage13* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
