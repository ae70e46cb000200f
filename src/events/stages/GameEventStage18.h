#pragma once
// Floor 18: the travellers' talk and the star chart tell the four numbers of the dial lock
// that brings out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage18 : public GameEventStageAbstract {
public:
    static GameEventStage18* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
