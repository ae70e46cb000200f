#pragma once
// Floor 22: four keepsakes lie about the room and tell the date the panel lock asks for;
// the lock opens the stairs. Leaving every keepsake where it lay earns an achievement.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage22 : public GameEventStageAbstract {
public:
    static GameEventStage22* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
