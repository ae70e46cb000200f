#pragma once
// Floor 28: a locked case whose dials open in the item strip gives the key of the box, the box
// holds a ball of yarn, and a button stand brings out the stairs. Leaving with the yarn lets the
// cat find it after the hero has gone; throwing it into the cat's den sets the cat chasing it.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

struct PlayerStruct;

class GameEventStage28 : public GameEventStageAbstract {
public:
    static GameEventStage28* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

private:
    void exit(const PlayerStruct& player);
    void chase();
};

} // namespace Kelo
