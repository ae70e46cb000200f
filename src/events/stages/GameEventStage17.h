#pragma once
// Floor 17: the two halves of a torn letter, one from the drawer and one from the safe the
// two paintings unlock, fitted together tell the order of the bell buttons that bring out
// the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage17 : public GameEventStageAbstract {
public:
    static GameEventStage17* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
