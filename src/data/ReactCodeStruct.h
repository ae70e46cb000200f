#pragma once
// One dial of a code-break gimmick.

#include <string>

namespace Kelo {

struct ReactCodeStruct {
    std::string point;      // "{x, y}": top-left corner in picture pixels, y downwards
    int buttonId = 0;       // the dial's id; names its frames
    int patterns = 0;       // number of faces; a tap advances one face, wrapping to 0
    int defaultPattern = 0; // the face shown when the gimmick opens
};

} // namespace Kelo
