#pragma once
// Floor 29: six chests that open and close; the stairs appear when exactly the right three stand
// open. A gear is turned into a crank that opens the wall mechanism, and the gem in the last chest
// must be taken before the floor can be left.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

struct PlayerStruct;

class GameEventStage29 : public GameEventStageAbstract {
public:
    static GameEventStage29* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

    // Brings out the stairs when `flags` (the progress flags as the current move leaves them)
    // show chests 5, 7 and 9 open and chests 4, 6 and 8 closed; otherwise appends nothing.
    void checkChest(int flags);

private:
    void chest(const PlayerStruct& player, int eventId);
    void exit(const PlayerStruct& player);
};

} // namespace Kelo
