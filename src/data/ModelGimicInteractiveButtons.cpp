#include "data/ModelGimicInteractiveButtons.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

using Model = ModelGimicInteractiveButtons;

PatternStruct modelizePattern(const engine::ValueMap& entry)
{
    PatternStruct pattern;
    pattern.eventId = TableFile::integer(entry, Model::columnPatternsEventId);
    // The numbers match the panels list by position, so reordering panels in the table changes
    // what a pattern demands: {1, 0} wants state 1 on the first panel and state 0 on the second.
    pattern.pattern = TableFile::numbers(entry, Model::columnPatternsPattern);
    return pattern;
}

InteractiveButtonStruct modelizeButton(const engine::ValueMap& entry)
{
    InteractiveButtonStruct button;
    button.point = TableFile::text(entry, Model::columnButtonsPoint);
    button.buttonId = TableFile::integer(entry, Model::columnButtonsButtonId);
    button.panelChangeDistance = TableFile::numbers(entry, Model::columnButtonsPanelChangeDistance);
    return button;
}

InteractivePanelStruct modelizePanel(const engine::ValueMap& entry)
{
    InteractivePanelStruct panel;
    panel.point = TableFile::text(entry, Model::columnPanelsPoint);
    panel.panelId = TableFile::integer(entry, Model::columnPanelsPanelId);
    // A single integer here, although the gimmick entry holds a list under the same key text; the
    // two are told apart only by which map is passed in.
    panel.patterns = TableFile::integer(entry, Model::columnPanelsPatterns);
    panel.defaultPattern = TableFile::integer(entry, Model::columnPanelsDefaultPattern);
    return panel;
}

} // namespace

engine::ValueVector ModelGimicInteractiveButtons::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

GimicInteractiveButtonStruct ModelGimicInteractiveButtons::modelize(const engine::ValueMap& entry)
{
    GimicInteractiveButtonStruct gimic;
    gimic.gimicId = TableFile::integer(entry, columnGimicId);
    gimic.SE = TableFile::text(entry, columnSE);
    gimic.patterns = TableFile::all(TableFile::list(entry, columnPatterns), modelizePattern);
    gimic.buttons = TableFile::all(TableFile::list(entry, columnButtons), modelizeButton);
    gimic.panels = TableFile::all(TableFile::list(entry, columnPanels), modelizePanel);
    return gimic;
}

GimicInteractiveButtonStruct ModelGimicInteractiveButtons::find(int stage, int gimicId)
{
    return TableFile::find<GimicInteractiveButtonStruct>(table, stage, columnGimicId, gimicId,
                                                         modelize);
}

std::vector<GimicInteractiveButtonStruct> ModelGimicInteractiveButtons::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
