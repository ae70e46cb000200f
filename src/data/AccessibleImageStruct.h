#pragma once
// A picture with tappable areas.

#include <vector>

#include "data/ReactRectStruct.h"

namespace Kelo {

struct AccessibleImageStruct {
    int imageId = -1;                        // also numbers the picture shown; -1 nothing to show
    std::vector<ReactRectStruct> reactRects; // tested in this order
};

} // namespace Kelo
