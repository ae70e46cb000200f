#pragma once
// A gimmick solved by sliding pieces onto areas in an accepted arrangement.

#include <string>
#include <vector>

#include "data/PiecePatternStruct.h"
#include "data/PieceStruct.h"
#include "engine/Geometry.h"

namespace Kelo {

struct GimicPazzleTileStruct {
    int gimicId = -1; // -1 nothing to show
    std::string SE;   // press sound, empty for none
    std::vector<PiecePatternStruct> patterns;
    std::vector<engine::Rect> areas; // picture pixels from the top-left, y downwards; a piece's centre rests on the origin
    std::vector<PieceStruct> pieces;
};

} // namespace Kelo
