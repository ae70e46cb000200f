#pragma once
// Floor 3: take the potion from the blue chest and drink it by the rock to push the rock off the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage3 : public GameEventStageAbstract {
public:
    static GameEventStage3* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
