#pragma once
// Floor 20: the handle from the locked chest works the lever that opens the gate; the
// buttons' order shows only through the open gate, but the stairs come out only while the
// handle is out of the lever.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage20 : public GameEventStageAbstract {
public:
    static GameEventStage20* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
