#include "data/ModelAccessibleImage.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

ReactRectStruct modelizeReactRect(const engine::ValueMap& entry)
{
    ReactRectStruct area;
    area.rect = TableFile::text(entry, ModelAccessibleImage::columnReactRectsRect);
    area.itemId = TableFile::integer(entry, ModelAccessibleImage::columnReactRectsItemId);
    area.eventId = TableFile::integer(entry, ModelAccessibleImage::columnReactRectsEventId);
    area.dismiss = TableFile::flag(entry, ModelAccessibleImage::columnReactRectsDismiss);
    return area;
}

} // namespace

engine::ValueVector ModelAccessibleImage::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

AccessibleImageStruct ModelAccessibleImage::modelize(const engine::ValueMap& entry)
{
    AccessibleImageStruct image;
    image.imageId = TableFile::integer(entry, columnImageId);
    // The areas must stay in table order, since taps are tested against them in that order: where
    // two areas overlap, their order in the table matters.
    image.reactRects = TableFile::all(TableFile::list(entry, columnReactRects), modelizeReactRect);
    return image;
}

AccessibleImageStruct ModelAccessibleImage::find(int stage, int imageId)
{
    return TableFile::find<AccessibleImageStruct>(table, stage, columnImageId, imageId, modelize);
}

std::vector<AccessibleImageStruct> ModelAccessibleImage::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
