#pragma once
// Floor 26: four drawings on the walls, a pot to smash, and a dial lock whose code the drawings
// give; the right code brings out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage26 : public GameEventStageAbstract {
public:
    static GameEventStage26* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
