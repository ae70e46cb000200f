#include "data/ModelShop.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

ShopOptionStruct modelizeOption(const engine::ValueMap& entry)
{
    ShopOptionStruct option;
    option.optionId = TableFile::integer(entry, ModelShop::columnOptionsOptionId);
    option.label = TableFile::text(entry, ModelShop::columnOptionsLabel);
    option.price = TableFile::text(entry, ModelShop::columnOptionsPrice);
    option.eventId = TableFile::integer(entry, ModelShop::columnOptionsEventId);
    option.dismiss = TableFile::flag(entry, ModelShop::columnOptionsDismiss);
    option.size = TableFile::integer(entry, ModelShop::columnOptionsSize);
    option.picture = TableFile::text(entry, ModelShop::columnOptionsPicture);
    return option;
}

} // namespace

engine::ValueVector ModelShop::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

ShopStruct ModelShop::modelize(const engine::ValueMap& entry)
{
    ShopStruct shop;
    shop.shopId = TableFile::integer(entry, columnShopId);
    shop.cancelEventId = TableFile::integer(entry, columnCancelEventId);
    // The list order in the table becomes the display order of the lines, so it must not be sorted
    // here.
    shop.options = TableFile::all(TableFile::list(entry, columnOptions), modelizeOption);
    return shop;
}

ShopStruct ModelShop::find(int stage, int shopId)
{
    return TableFile::find<ShopStruct>(table, stage, columnShopId, shopId, modelize);
}

std::vector<ShopStruct> ModelShop::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
