#pragma once
// The panel-switch gimmick table of a floor.

#include <vector>

#include "data/GimicInteractiveButtonStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelGimicInteractiveButtons {
public:
    static constexpr const char* table = "gimic_interactive_buttons";
    static constexpr const char* columnGimicId = "gimicId";
    static constexpr const char* columnSE = "SE";
    static constexpr const char* columnPatterns = "patterns";
    static constexpr const char* columnPatternsEventId = "eventId";
    static constexpr const char* columnPatternsPattern = "pattern";
    static constexpr const char* columnButtons = "buttons";
    static constexpr const char* columnButtonsPoint = "point";
    static constexpr const char* columnButtonsButtonId = "buttonId";
    static constexpr const char* columnButtonsPanelChangeDistance = "panelChangeDistance";
    static constexpr const char* columnPanels = "panels";
    static constexpr const char* columnPanelsPoint = "point";
    static constexpr const char* columnPanelsPanelId = "panelId";
    // Same text as columnPatterns, but looked up in a panel's own map.
    static constexpr const char* columnPanelsPatterns = "patterns";
    static constexpr const char* columnPanelsDefaultPattern = "defaultPattern";

    static engine::ValueVector getPlistContentArray(int stage);                  // the floor's "gimic_interactive_buttons_<stage>.plist"
    static GimicInteractiveButtonStruct modelize(const engine::ValueMap& entry); // one entry as a record
    static GimicInteractiveButtonStruct find(int stage, int gimicId);            // first entry with that id; gimicId -1 when none
    static std::vector<GimicInteractiveButtonStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
