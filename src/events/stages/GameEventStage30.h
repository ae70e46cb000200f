#pragma once
// Floor 30, the last floor below the monster: two dial locks and a cracked panel give three
// shards that are joined into the seal; the seal wakes the altar, the gem and the handle laid on
// its holder light the way, a button order opens the great door, and the door leads to the boss.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

struct PlayerStruct;

class GameEventStage30 : public GameEventStageAbstract {
public:
    static GameEventStage30* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

private:
    void holder(const PlayerStruct& player, int item);
    void join(int message, int removedFirst, int removedSecond, int made, int image, int madeMessage, int flag);
};

} // namespace Kelo
