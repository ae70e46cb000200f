#pragma once
// A gimmick solved by pressing buttons that switch panels into an accepted pattern.

#include <string>
#include <vector>

#include "data/InteractiveButtonStruct.h"
#include "data/InteractivePanelStruct.h"
#include "data/PatternStruct.h"

namespace Kelo {

struct GimicInteractiveButtonStruct {
    int gimicId = -1; // -1 nothing to show
    std::string SE;   // press sound, empty for none
    std::vector<PatternStruct> patterns;
    std::vector<InteractiveButtonStruct> buttons;
    std::vector<InteractivePanelStruct> panels;
};

} // namespace Kelo
