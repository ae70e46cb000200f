#pragma once
// Floor 5: gather three cards from the pots, the chest and the plant; they tell the order of the four buttons.

#include "data/GameIds.h"
#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage5 : public GameEventStageAbstract {
public:
    static constexpr int objectIdPodLeft = 3;
    static constexpr int objectIdPodCenter = 9;
    static constexpr int objectIdPodRight = 10;
    static constexpr int objectIdUpStares = objectIdStairs;

    static GameEventStage5* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
