#pragma once
// The shop table of a floor.

#include <vector>

#include "data/ShopStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelShop {
public:
    static constexpr const char* table = "shop";
    static constexpr const char* columnShopId = "shopId";
    static constexpr const char* columnCancelEventId = "cancelEventId";
    static constexpr const char* columnOptions = "options";
    static constexpr const char* columnOptionsOptionId = "optionId";
    static constexpr const char* columnOptionsLabel = "label";
    static constexpr const char* columnOptionsPrice = "price";
    static constexpr const char* columnOptionsEventId = "eventId";
    static constexpr const char* columnOptionsDismiss = "dismiss";
    static constexpr const char* columnOptionsSize = "size";
    static constexpr const char* columnOptionsPicture = "picture"; // optional

    static engine::ValueVector getPlistContentArray(int stage); // the floor's "shop_<stage>.plist"
    static ShopStruct modelize(const engine::ValueMap& entry);  // one entry as a record
    static ShopStruct find(int stage, int shopId);              // first entry with that id; shopId -1 when none
    static std::vector<ShopStruct> findByStage(int stage);      // every entry, in file order
};

} // namespace Kelo
