#pragma once
// Floor 27: a stone is worn down into a key part by carrying it back and forth between two
// grindstones, joined with a second part, and the key sets the panel lock that opens the
// stairs. Handing the handle to the hungry stranger keeps the exit shut until it comes back.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

struct PlayerStruct;

class GameEventStage27 : public GameEventStageAbstract {
public:
    static GameEventStage27* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

private:
    void stranger(const PlayerStruct& player, int item);
    void shuttle(const PlayerStruct& player);
    void exit(const PlayerStruct& player);
};

} // namespace Kelo
