#pragma once
// One piece of a sliding-piece gimmick.

namespace Kelo {

struct PieceStruct {
    int pieceId = 0;       // names its frame
    int defaultAreaId = 0; // the area it starts on, counted from 1
};

} // namespace Kelo
