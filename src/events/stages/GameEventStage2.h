#pragma once
// Floor 2: a switch calls out the hint character, who opens the stairs and the hint button.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage2 : public GameEventStageAbstract {
public:
    static GameEventStage2* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
