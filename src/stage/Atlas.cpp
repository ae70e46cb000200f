/*
 * Converts between cell indices and (column, row) addresses, and turns a tap on the grid into a
 * walk. inspectRoute() settles the cases that need no walking, swaps a blocked target for a
 * walkable cell beside it, and leaves the rest to MapSearchNode::exec().
 */
#include "stage/Atlas.h"

#include "stage/MapSearchNode.h"

namespace Kelo {

namespace {

// The grid value of an address; cells outside the grid or beyond a short grid read as -1,
// which is neither walkable nor "blocked".
int valueAt(const std::vector<int>& grid, engine::Vec2 address)
{
    if (!Atlas::isInside(address))
        return -1;
    const std::size_t index = static_cast<std::size_t>(Atlas::addressToIndex(address));
    return index < grid.size() ? grid[index] : -1;
}

} // namespace

engine::Vec2 Atlas::indexToAddress(int index)
{
    return engine::Vec2(static_cast<float>(index % columns), static_cast<float>(index / columns));
}

// Index 23 stands for (3, 2). There is no range check: (10, 0) would give 10, the index of (0, 1),
// so test isInside() first.
int Atlas::addressToIndex(engine::Vec2 address)
{
    return static_cast<int>(address.x) + static_cast<int>(address.y) * columns;
}

bool Atlas::isSameAddress(engine::Vec2 a, engine::Vec2 b)
{
    return a.x == b.x && a.y == b.y;
}

bool Atlas::isNeighbourAddress(engine::Vec2 a, engine::Vec2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return (dx == 0.0f && (dy == 1.0f || dy == -1.0f)) || (dy == 0.0f && (dx == 1.0f || dx == -1.0f));
}

// Tests the floats before truncation, so -0.5 is outside although it would truncate to column 0.
bool Atlas::isInside(engine::Vec2 address)
{
    return address.x >= 0.0f && address.x < columns && address.y >= 0.0f && address.y < rows;
}

engine::Vec2 Atlas::getObjectAccessAddress(const std::vector<int>& grid, engine::Vec2 address)
{
    const engine::Vec2 candidates[] = {
        {address.x, address.y + 1.0f},
        {address.x, address.y - 1.0f},
        {address.x - 1.0f, address.y},
        {address.x + 1.0f, address.y},
    };
    // The first walkable candidate wins, wherever the walker stands.
    for (const engine::Vec2& candidate : candidates)
        if (valueAt(grid, candidate) == 1)
            return candidate;
    return engine::Vec2(-1.0f, -1.0f);
}

std::vector<int> Atlas::inspectRoute(const std::vector<int>& grid, int objectId,
                                     engine::Vec2 from, engine::Vec2 to)
{
    if (isSameAddress(from, to))
        return {addressToIndex(from)};

    // Blocked target: without an object, or with the walker already beside it, the answer is to
    // stay. Otherwise an object at (5, 5) with (5, 6) walkable makes the route end at index 65.
    if (valueAt(grid, to) == 0) {
        if (objectId < 0 || isNeighbourAddress(from, to))
            return {addressToIndex(from)};
        to = getObjectAccessAddress(grid, to);
        if (isSameAddress(to, engine::Vec2(-1.0f, -1.0f)))
            return {};
    }

    // A target outside the grid also arrives here; the search offers no such cell as a neighbour,
    // so the route comes back empty.
    return MapSearchNode::exec(grid, columns, rows,
                               MapSearchNode(static_cast<int>(from.x), static_cast<int>(from.y)),
                               MapSearchNode(static_cast<int>(to.x), static_cast<int>(to.y)));
}

} // namespace Kelo
