#pragma once
// Floor 19: the gold and silver medals from the two chests are laid on the six holders; the
// gold on the third with the silver on the second lifts the bars between the two brothers
// and brings out the stairs.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage19 : public GameEventStageAbstract {
public:
    // The holder (1 to 6) each medal lies on, 0 while it is not on one, and the holder whose
    // question was opened last. Held only in memory: init clears them, and load gives both
    // medals back to the item strip.
    static int goldMedalHolder;
    static int silverMedalHolder;
    static int lastAccessHolder;

    static GameEventStage19* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

    // With the gold medal on holder 3 and the silver on holder 2, appends the reunion that
    // brings out the stairs; otherwise nothing.
    void checkHolder();
};

} // namespace Kelo
