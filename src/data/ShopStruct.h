#pragma once
// A shop: its lines of goods and what cancelling it does.

#include <vector>

#include "data/ShopOptionStruct.h"

namespace Kelo {

struct ShopStruct {
    int shopId = -1;                       // -1 nothing to show
    int cancelEventId = 0;                 // the branch event launched on cancel, 0 for none
    std::vector<ShopOptionStruct> options; // in display order
};

} // namespace Kelo
