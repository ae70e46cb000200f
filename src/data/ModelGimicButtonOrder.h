#pragma once
// The button-order gimmick table of a floor.

#include <vector>

#include "data/GimicButtonOrderStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelGimicButtonOrder {
public:
    static constexpr const char* table = "gimic_button_order";
    static constexpr const char* columnGimicId = "gimicId";
    static constexpr const char* columnOneWay = "oneWay";
    static constexpr const char* columnSE = "SE";
    static constexpr const char* columnButtonIdOrders = "buttonIdOrders";
    static constexpr const char* columnButtonIdOrdersEventId = "eventId";
    static constexpr const char* columnButtonIdOrdersButtonIdOrder = "buttonIdOrder";
    static constexpr const char* columnReactButtons = "reactButtons";
    static constexpr const char* columnReactButtonsPoint = "point";
    static constexpr const char* columnReactButtonsButtonId = "buttonId";

    static engine::ValueVector getPlistContentArray(int stage);            // the floor's "gimic_button_order_<stage>.plist"
    static GimicButtonOrderStruct modelize(const engine::ValueMap& entry); // one entry as a record
    static GimicButtonOrderStruct find(int stage, int gimicId);            // first entry with that id; gimicId -1 when none
    static std::vector<GimicButtonOrderStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
