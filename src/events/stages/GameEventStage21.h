#pragma once
// Floor 21: a key opens the chest; the puzzle box inside gives an empty bottle, the fountain
// fills it, and the water poured on the stone lid moves the fountain aside from the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage21 : public GameEventStageAbstract {
public:
    static GameEventStage21* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
