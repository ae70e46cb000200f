#pragma once
// One accepted press sequence of a button-order gimmick.

#include <vector>

namespace Kelo {

struct ButtonOrderStruct {
    int eventId = 0;                // reported when this sequence is entered
    std::vector<int> buttonIdOrder; // button ids in press order, compared with the latest presses
};

} // namespace Kelo
