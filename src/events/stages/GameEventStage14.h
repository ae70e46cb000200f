#pragma once
// Floor 14: five puzzle pieces lie about the room; laid in the right order on the board they
// open the stairs. The backs of the pieces tell each one's place.

#include "events/GameEventStageAbstract.h"

namespace Kelo {

class GameEventStage14 : public GameEventStageAbstract {
public:
    static GameEventStage14* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};

} // namespace Kelo
