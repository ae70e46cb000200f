#pragma once
// The code-break gimmick table of a floor.

#include <vector>

#include "data/GimicCodeBreakStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelGimicCodeBreak {
public:
    static constexpr const char* table = "gimic_code_break";
    static constexpr const char* columnGimicId = "gimicId";
    static constexpr const char* columnSE = "SE";
    static constexpr const char* columnCodes = "codes";
    static constexpr const char* columnCodesEventId = "eventId";
    static constexpr const char* columnCodesCode = "code";
    static constexpr const char* columnReactCodes = "reactCodes";
    static constexpr const char* columnReactCodesPoint = "point";
    static constexpr const char* columnReactCodesButtonId = "buttonId";
    static constexpr const char* columnReactCodesPatterns = "patterns";
    static constexpr const char* columnReactCodesDefaultPattern = "defaultPattern";

    static engine::ValueVector getPlistContentArray(int stage);          // the floor's "gimic_code_break_<stage>.plist"
    static GimicCodeBreakStruct modelize(const engine::ValueMap& entry); // one entry as a record
    static GimicCodeBreakStruct find(int stage, int gimicId);            // first entry with that id; gimicId -1 when none
    static std::vector<GimicCodeBreakStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
