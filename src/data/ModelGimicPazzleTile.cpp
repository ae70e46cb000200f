#include "data/ModelGimicPazzleTile.h"

#include "data/TableFile.h"
#include "engine/TextForms.h"

namespace Kelo {

namespace {

PiecePatternStruct modelizePattern(const engine::ValueMap& entry)
{
    PiecePatternStruct pattern;
    pattern.eventId = TableFile::integer(entry, ModelGimicPazzleTile::columnPatternsEventId);
    // One piece id per area: {2, 0, 1} wants piece 2 on the first area, the second empty and piece
    // 1 on the third.
    pattern.pattern = TableFile::numbers(entry, ModelGimicPazzleTile::columnPatternsPattern);
    return pattern;
}

PieceStruct modelizePiece(const engine::ValueMap& entry)
{
    PieceStruct piece;
    piece.pieceId = TableFile::integer(entry, ModelGimicPazzleTile::columnPiecesPieceId);
    // Counted from 1 while the areas vector counts from 0, so a value of 2 means areas[1].
    piece.defaultAreaId = TableFile::integer(entry, ModelGimicPazzleTile::columnPiecesDefaultAreaId);
    return piece;
}

} // namespace

engine::ValueVector ModelGimicPazzleTile::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

GimicPazzleTileStruct ModelGimicPazzleTile::modelize(const engine::ValueMap& entry)
{
    GimicPazzleTileStruct gimic;
    gimic.gimicId = TableFile::integer(entry, columnGimicId);
    gimic.SE = TableFile::text(entry, columnSE);
    gimic.patterns = TableFile::all(TableFile::list(entry, columnPatterns), modelizePattern);
    // Area entries are rectangle strings, not maps, so they are parsed in a loop instead of going
    // through a map converter like the other lists.
    for (const engine::Value& area : TableFile::list(entry, columnAreas))
        gimic.areas.push_back(engine::rectFromString(area.asString()));
    gimic.pieces = TableFile::all(TableFile::list(entry, columnPieces), modelizePiece);
    return gimic;
}

GimicPazzleTileStruct ModelGimicPazzleTile::find(int stage, int gimicId)
{
    return TableFile::find<GimicPazzleTileStruct>(table, stage, columnGimicId, gimicId, modelize);
}

std::vector<GimicPazzleTileStruct> ModelGimicPazzleTile::findByStage(int stage)
{
    return TableFile::all(table, stage, modelize);
}

} // namespace Kelo
