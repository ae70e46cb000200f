#pragma once
// Floor 7: buy the moon, sun and star statues in the shop and set them on the three
// pedestals as the sky of the plaque shows them.

#include "events/GameEventStageAbstract.h"

#include <cstdint>

namespace Kelo {

class GameEventStage7 : public GameEventStageAbstract {
public:
    // The statue (item id) standing on each pedestal, 0 when it is empty. Kept only for this
    // visit of the floor: a placement that is not yet complete is lost on leaving.
    static int32_t pedestralLeftStatue;
    static int32_t pedestralCenterStatue;
    static int32_t pedestralRightStatue;
    static int32_t lastAccessObjectEventId; // the pedestal event tapped last: 3, 4 or 5
    static int32_t adCount;                 // ad views during this visit

    static GameEventStage7* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

    // Shows `statue` (0: none) on the pedestal tapped last and remembers it there.
    void putStatue(int statue, bool branch);
    // The stairs appear once the three statues stand in the right places.
    void putStaresIfNeeded(bool branch);
};

} // namespace Kelo
