#pragma once
// Floor 6: the chest's note points behind the portrait, where the money and a date lock hide;
// the lock opens with today's month and day.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage6 : public GameEventStageAbstract {
public:
    static GameEventStage6* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
