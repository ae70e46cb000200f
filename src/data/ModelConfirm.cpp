#include "data/ModelConfirm.h"

#include "data/TableFile.h"

namespace Kelo {

namespace {

ConfirmOptionStruct modelizeOption(const engine::ValueMap& entry)
{
    ConfirmOptionStruct option;
    option.label = TableFile::text(entry, ModelConfirm::columnOptionLabel);
    option.eventId = TableFile::integer(entry, ModelConfirm::columnOptionEventId);
    option.dismiss = TableFile::flag(entry, ModelConfirm::columnOptionDismiss);
    option.size = TableFile::integer(entry, ModelConfirm::columnOptionSize);
    return option;
}

} // namespace

engine::ValueVector ModelConfirm::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

ConfirmStruct ModelConfirm::modelize(const engine::ValueMap& entry)
{
    ConfirmStruct confirm;
    confirm.confirmId = TableFile::integer(entry, columnConfirmId);
    // Both answers are nested maps with the same columns, so one function reads either. A column
    // added to modelizeOption therefore applies to the affirmative and the negative choice alike.
    confirm.affirmative = modelizeOption(TableFile::map(entry, columnAffirmative));
    confirm.negative = modelizeOption(TableFile::map(entry, columnNegative));
    return confirm;
}

ConfirmStruct ModelConfirm::find(int stage, int confirmId)
{
    return TableFile::find<ConfirmStruct>(table, stage, columnConfirmId, confirmId, modelize);
}

std::vector<ConfirmStruct> ModelConfirm::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
