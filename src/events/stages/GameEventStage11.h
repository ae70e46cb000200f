#pragma once
// Floor 11: ten picture boards tell how to set the panel switch that opens the stairs; other
// settings of the switch play jokes, one of them a secret door that starts the floor afresh.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage11 : public GameEventStageAbstract {
public:
    // Set when the hero leaves through the secret door; the floor's next opening greets him
    // back and clears it. Kept outside the flags so that it survives the floor's reload.
    static bool usedDoor;

    static GameEventStage11* create();

    bool init() override;
    void load() override;
    void launchOpeningEvent() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
