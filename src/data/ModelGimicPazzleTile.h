#pragma once
// The sliding-piece gimmick table of a floor.

#include <vector>

#include "data/GimicPazzleTileStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelGimicPazzleTile {
public:
    static constexpr const char* table = "gimic_pazzle_tile";
    static constexpr const char* columnGimicId = "gimicId";
    static constexpr const char* columnSE = "SE";
    static constexpr const char* columnPatterns = "patterns";
    static constexpr const char* columnPatternsEventId = "eventId";
    static constexpr const char* columnPatternsPattern = "pattern";
    static constexpr const char* columnAreas = "areas";
    static constexpr const char* columnPieces = "pieces";
    static constexpr const char* columnPiecesPieceId = "pieceId";
    static constexpr const char* columnPiecesDefaultAreaId = "defaultAreaId";

    static engine::ValueVector getPlistContentArray(int stage);           // the floor's "gimic_pazzle_tile_<stage>.plist"
    static GimicPazzleTileStruct modelize(const engine::ValueMap& entry); // one entry as a record, areas parsed
    static GimicPazzleTileStruct find(int stage, int gimicId);            // first entry with that id; gimicId -1 when none
    static std::vector<GimicPazzleTileStruct> findByStage(int stage);     // every entry, in file order
};

} // namespace Kelo
