#pragma once
// Floor 25: four drawings each show a mark that can be changed in its close-up; set right, they
// raise a button stand whose button order opens the stairs.

#include "events/GameEventStageAbstract.h"

#include <array>
#include <cstdint>

namespace Kelo {

class GameEventStage25 : public GameEventStageAbstract {
public:
    static GameEventStage25* create();

    bool init() override;
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int itemId) override;
    void launchBranchEvent(int branchId) override;
    void launchHint() override;

    // Opens the close-up of drawing n (0 to 3) showing its current mark, and remembers n as
    // the drawing a chosen mark goes to.
    void showDrawing(unsigned int n);

    // The mark (90 to 93) each drawing shows now; set to the starting marks by init.
    static std::array<int32_t, 4> drawingMark;
    // The drawing whose close-up was opened last.
    static uint32_t lastAccessDrawing;

private:
    void chooseMark(int mark);
};

} // namespace Kelo
