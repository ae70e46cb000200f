#pragma once
// Floor 10: the key in the hard jar opens the chest, whose note teaches how to read the four
// paintings; their numbers open the dial lock, and the blue button brings out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage10 : public GameEventStageAbstract {
public:
    static GameEventStage10* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
