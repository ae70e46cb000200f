#pragma once
// The question table of a floor.

#include <vector>

#include "data/ConfirmStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelConfirm {
public:
    static constexpr const char* table = "confirm";
    static constexpr const char* columnConfirmId = "confirmId";
    static constexpr const char* columnAffirmative = "affirmative";
    static constexpr const char* columnNegative = "negative";
    static constexpr const char* columnOptionLabel = "label";
    static constexpr const char* columnOptionEventId = "eventId";
    static constexpr const char* columnOptionDismiss = "dismiss";
    static constexpr const char* columnOptionSize = "size";

    static engine::ValueVector getPlistContentArray(int stage);   // the floor's "confirm_<stage>.plist"
    static ConfirmStruct modelize(const engine::ValueMap& entry); // one entry as a record
    static ConfirmStruct find(int stage, int confirmId);          // first entry with that id; confirmId -1 when none
    static std::vector<ConfirmStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
