#pragma once
// One accepted arrangement of a sliding-piece gimmick.

#include <vector>

namespace Kelo {

struct PiecePatternStruct {
    int eventId = 0;          // reported when the pieces lie in this arrangement
    std::vector<int> pattern; // the piece id required on each area, in area order; 0 keeps it empty
};

} // namespace Kelo
