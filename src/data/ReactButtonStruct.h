#pragma once
// One button of a button-order gimmick.

#include <string>

namespace Kelo {

struct ReactButtonStruct {
    std::string point; // "{x, y}": top-left corner in picture pixels, y downwards
    int buttonId = 0;  // names the button's frames and identifies its presses
};

} // namespace Kelo
