#pragma once
// A gimmick solved by pressing buttons in one of the accepted orders.

#include <string>
#include <vector>

#include "data/ButtonOrderStruct.h"
#include "data/ReactButtonStruct.h"

namespace Kelo {

struct GimicButtonOrderStruct {
    int gimicId = -1;    // -1 nothing to show
    bool oneWay = false; // a pressed button stays lit and cannot be pressed again
    std::string SE;      // press sound, empty for none
    std::vector<ButtonOrderStruct> buttonIdOrders;
    std::vector<ReactButtonStruct> reactButtons;
};

} // namespace Kelo
