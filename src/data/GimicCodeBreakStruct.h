#pragma once
// A gimmick solved by turning dials to one of the accepted codes.

#include <string>
#include <vector>

#include "data/CodeStruct.h"
#include "data/ReactCodeStruct.h"

namespace Kelo {

struct GimicCodeBreakStruct {
    int gimicId = -1; // -1 nothing to show
    std::string SE;   // press sound, empty for none
    std::vector<CodeStruct> codes;
    std::vector<ReactCodeStruct> reactCodes;
};

} // namespace Kelo
