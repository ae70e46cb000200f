#pragma once
// Floor 4: take the hammer from the chest, smash the four pots and press the switch under the bottom-right one.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage4 : public GameEventStageAbstract {
public:
    // The four pots by their corner of the room.
    static constexpr int objectIdPodLT = 3;
    static constexpr int objectIdPodRT = 9;
    static constexpr int objectIdPodLB = 10;
    static constexpr int objectIdPodRB = 8;

    static GameEventStage4* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
