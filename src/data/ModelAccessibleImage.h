#pragma once
// The tappable-picture table of a floor.

#include <vector>

#include "data/AccessibleImageStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelAccessibleImage {
public:
    static constexpr const char* table = "accessible_image";
    static constexpr const char* columnImageId = "imageId";
    static constexpr const char* columnReactRects = "reactRects";
    static constexpr const char* columnReactRectsRect = "rect";
    static constexpr const char* columnReactRectsItemId = "itemId";
    static constexpr const char* columnReactRectsEventId = "eventId";
    static constexpr const char* columnReactRectsDismiss = "dismiss";

    static engine::ValueVector getPlistContentArray(int stage);           // the floor's "accessible_image_<stage>.plist"
    static AccessibleImageStruct modelize(const engine::ValueMap& entry); // one entry as a record
    static AccessibleImageStruct find(int stage, int imageId);            // first entry with that id; imageId -1 when none
    static std::vector<AccessibleImageStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
