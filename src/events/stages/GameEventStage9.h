#pragma once
// Floor 9: push the six crates aside to read the marks beneath them, smash the pots, and
// press the four buttons in the order the marks tell.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage9 : public GameEventStageAbstract {
public:
    static GameEventStage9* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
