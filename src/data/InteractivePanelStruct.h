#pragma once
// One panel of a panel-switch gimmick.

#include <string>

namespace Kelo {

struct InteractivePanelStruct {
    std::string point;      // "{x, y}": top-left corner in picture pixels, y downwards
    int panelId = 0;        // names its frames
    int patterns = 0;       // number of states
    int defaultPattern = 0; // the state when the gimmick opens
};

} // namespace Kelo
