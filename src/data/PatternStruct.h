#pragma once
// One accepted panel pattern of a panel-switch gimmick.

#include <vector>

namespace Kelo {

struct PatternStruct {
    int eventId = 0;          // reported when the panels show this pattern
    std::vector<int> pattern; // the state required of each panel, in panel order
};

} // namespace Kelo
