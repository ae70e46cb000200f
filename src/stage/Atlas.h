#pragma once
// Address arithmetic of the 10 x 11 floor grid and the entry point of route finding.
// An address is (column, row) held in floats; its index is column + row * 10.

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

namespace Kelo {

class Atlas : public engine::Ref {
public:
    static constexpr int columns = 10;
    static constexpr int rows = 11;
    static constexpr float cellPoints = 32.0f; // the side of a cell in design points
    static engine::Size cellSize() { return engine::Size(cellPoints, cellPoints); }

    static engine::Vec2 indexToAddress(int index);
    static int addressToIndex(engine::Vec2 address); // coordinates truncated toward zero
    static bool isSameAddress(engine::Vec2 a, engine::Vec2 b);
    static bool isNeighbourAddress(engine::Vec2 a, engine::Vec2 b); // one step apart, no diagonals
    static bool isInside(engine::Vec2 address);                     // within the 10 x 11 grid

    // The walkable cell from which the hero reaches an object at address: below, above,
    // left, right in that order; (-1, -1) when none is walkable.
    static engine::Vec2 getObjectAccessAddress(const std::vector<int>& grid, engine::Vec2 address);

    // The cells to walk from `from` toward `to` (start excluded). objectId is the object a
    // tap on `to` concerns (-1 none). [from] means stay and turn; empty means do nothing.
    static std::vector<int> inspectRoute(const std::vector<int>& grid, int objectId,
                                         engine::Vec2 from, engine::Vec2 to);

private:
    Atlas() = default;
};

} // namespace Kelo
