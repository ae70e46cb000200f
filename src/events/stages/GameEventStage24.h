#pragma once
// Floor 24: gather and combine the clues of a theft, break the code of the locked diary, then
// name the thief among eight people. The right name opens the stairs; a wrong one drops the
// hero back to the floor below with this floor's progress lost.

#include "events/GameEventStageAbstract.h"

#include <cstdint>

namespace Kelo {

class GameEventStage24 : public GameEventStageAbstract {
public:
    static GameEventStage24* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

    // Bit n is set once person n (1 to 8) has been named. Kept for the whole process, through
    // reloads and the fall to the floor below; cleared only when the hero leaves by the stairs.
    static int32_t selectedPersons;

private:
    void selectRightPerson();
    void selectWrongPerson(int person);
};

} // namespace Kelo
