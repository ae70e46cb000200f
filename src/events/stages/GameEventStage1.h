#pragma once
// Floor 1: open the box, read the note it held, and climb the stairs that appear.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage1 : public GameEventStageAbstract {
public:
    static GameEventStage1* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
