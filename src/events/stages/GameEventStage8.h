#pragma once
// Floor 8: a friend waits inside the big jar; the lantern's light show tells the order of
// the four buttons that bring out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage8 : public GameEventStageAbstract {
public:
    static GameEventStage8* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
