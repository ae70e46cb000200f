#pragma once
// One accepted code of a code-break gimmick.

#include <vector>

namespace Kelo {

struct CodeStruct {
    int eventId = 0;       // reported when the dials show this code
    std::vector<int> code; // the face required on each dial, in dial order
};

} // namespace Kelo
