#pragma once
// One button of a panel-switch gimmick.

#include <string>
#include <vector>

namespace Kelo {

struct InteractiveButtonStruct {
    std::string point;                    // "{x, y}": top-left corner in picture pixels, y downwards
    int buttonId = 0;                     // names its frames
    std::vector<int> panelChangeDistance; // steps each panel (in panel order) advances on a press
};

} // namespace Kelo
