#include "data/ModelGimicButtonOrder.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

ButtonOrderStruct modelizeOrder(const engine::ValueMap& entry)
{
    ButtonOrderStruct order;
    order.eventId = TableFile::integer(entry, ModelGimicButtonOrder::columnButtonIdOrdersEventId);
    // The sequence of the numbers is the solution itself, so it must not be sorted or stripped of
    // repeats: 3, 1, 3 means button 3, then 1, then 3 again.
    order.buttonIdOrder = TableFile::numbers(entry, ModelGimicButtonOrder::columnButtonIdOrdersButtonIdOrder);
    return order;
}

ReactButtonStruct modelizeButton(const engine::ValueMap& entry)
{
    ReactButtonStruct button;
    button.point = TableFile::text(entry, ModelGimicButtonOrder::columnReactButtonsPoint);
    button.buttonId = TableFile::integer(entry, ModelGimicButtonOrder::columnReactButtonsButtonId);
    return button;
}

} // namespace

engine::ValueVector ModelGimicButtonOrder::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

GimicButtonOrderStruct ModelGimicButtonOrder::modelize(const engine::ValueMap& entry)
{
    GimicButtonOrderStruct gimic;
    gimic.gimicId = TableFile::integer(entry, columnGimicId);
    gimic.oneWay = TableFile::flag(entry, columnOneWay);
    gimic.SE = TableFile::text(entry, columnSE);
    // One gimmick can accept several sequences, and each carries its own event id, so different
    // solutions can lead to different events.
    gimic.buttonIdOrders = TableFile::all(TableFile::list(entry, columnButtonIdOrders), modelizeOrder);
    gimic.reactButtons = TableFile::all(TableFile::list(entry, columnReactButtons), modelizeButton);
    return gimic;
}

GimicButtonOrderStruct ModelGimicButtonOrder::find(int stage, int gimicId)
{
    return TableFile::find<GimicButtonOrderStruct>(table, stage, columnGimicId, gimicId, modelize);
}

std::vector<GimicButtonOrderStruct> ModelGimicButtonOrder::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
