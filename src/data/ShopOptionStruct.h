#pragma once
// One line of goods in a shop.

#include <string>

namespace Kelo {

struct ShopOptionStruct {
    int optionId = 0;     // identifies the tapped line within the shop
    std::string label;    // goods caption, on the left
    std::string price;    // price caption, on the right; display text only
    int eventId = 0;      // > 0 the branch event launched on a tap
    bool dismiss = false; // a tap closes the shop
    int size = 0;         // font size of both captions in points, also the line spacing
    std::string picture;  // sprite frame of the goods, shown before their name; "" for none
};

} // namespace Kelo
