#include "data/ModelGimicCodeBreak.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

CodeStruct modelizeCode(const engine::ValueMap& entry)
{
    CodeStruct code;
    code.eventId = TableFile::integer(entry, ModelGimicCodeBreak::columnCodesEventId);
    // Numbers are matched to dials by position: a code of 4, 0, 7 needs face 4 on the first dial,
    // 0 on the second and 7 on the third.
    code.code = TableFile::numbers(entry, ModelGimicCodeBreak::columnCodesCode);
    return code;
}

ReactCodeStruct modelizeDial(const engine::ValueMap& entry)
{
    ReactCodeStruct dial;
    dial.point = TableFile::text(entry, ModelGimicCodeBreak::columnReactCodesPoint);
    dial.buttonId = TableFile::integer(entry, ModelGimicCodeBreak::columnReactCodesButtonId);
    dial.patterns = TableFile::integer(entry, ModelGimicCodeBreak::columnReactCodesPatterns);
    dial.defaultPattern = TableFile::integer(entry, ModelGimicCodeBreak::columnReactCodesDefaultPattern);
    return dial;
}

} // namespace

engine::ValueVector ModelGimicCodeBreak::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

GimicCodeBreakStruct ModelGimicCodeBreak::modelize(const engine::ValueMap& entry)
{
    GimicCodeBreakStruct gimic;
    gimic.gimicId = TableFile::integer(entry, columnGimicId);
    gimic.SE = TableFile::text(entry, columnSE);
    gimic.codes = TableFile::all(TableFile::list(entry, columnCodes), modelizeCode);
    // The dials' order here gives the codes their meaning, so reordering this list in a table
    // means reordering the numbers of each code in that entry as well.
    gimic.reactCodes = TableFile::all(TableFile::list(entry, columnReactCodes), modelizeDial);
    return gimic;
}

GimicCodeBreakStruct ModelGimicCodeBreak::find(int stage, int gimicId)
{
    return TableFile::find<GimicCodeBreakStruct>(table, stage, columnGimicId, gimicId, modelize);
}

std::vector<GimicCodeBreakStruct> ModelGimicCodeBreak::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
