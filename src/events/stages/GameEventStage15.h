#pragma once
// Floor 15: the stone guardian's quiz, answered from what the room shows, turns the guardian
// aside; the tablet behind it gives the order of the four buttons that open the way up.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage15 : public GameEventStageAbstract {
public:
    static GameEventStage15* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
