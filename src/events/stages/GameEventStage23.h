#pragma once
// Floor 23: two panel locks each free half of a broken emblem; joined, the emblem fits the
// pedestal and opens the stairs. Reading the old tablet first leads to a question on the way out.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage23 : public GameEventStageAbstract {
public:
    static GameEventStage23* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
