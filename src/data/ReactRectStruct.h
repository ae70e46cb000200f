#pragma once
// One tappable area of a picture.

#include <string>

namespace Kelo {

struct ReactRectStruct {
    std::string rect;     // "{{x, y}, {w, h}}" in picture pixels from the top-left, parsed when a touch is tested
    int itemId = 0;       // 0 reacts to any selection, else only while that item is selected
    int eventId = 0;      // > 0 the branch event launched on a tap
    bool dismiss = false; // a tap closes the picture
};

} // namespace Kelo
