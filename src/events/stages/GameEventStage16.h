#pragma once
// Floor 16: the parts of a key are gathered and fitted together, the key opens the showcase,
// and the sign plate inside, swapped for a weight of the same heft, gives the order of the
// four buttons that bring out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage16 : public GameEventStageAbstract {
public:
    static GameEventStage16* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
