#pragma once
// One cell of the floor grid as a state of the route search, and the search map it reads.

#include "stage/SearchMap.h"

#include <vector>

namespace Kelo {

// Passability of (x, y) in the map of the search that is running; 0 outside the grid.
int GetMap(int x, int y);

class MapSearchNode {
public:
    int x = 0;
    int y = 0;

    MapSearchNode() = default;
    MapSearchNode(int column, int row) : x(column), y(row) {}

    bool IsSameState(const MapSearchNode& other) const { return x == other.x && y == other.y; }
    bool IsGoal(const MapSearchNode& goal) const { return IsSameState(goal); }
    // Signed on purpose: (x - goal.x) + (y - goal.y) steers ties between equally short routes.
    float GoalDistanceEstimate(const MapSearchNode& goal) const
    {
        return (static_cast<float>(x) - static_cast<float>(goal.x)) + (static_cast<float>(y) - static_cast<float>(goal.y));
    }
    // 1 for leaving a walkable cell, 9 for leaving a blocked one (the walker's own cell).
    float GetCost(const MapSearchNode&) const { return SearchMap::at(x, y) != 0 ? 1.0f : 9.0f; }
    // Offers search (an AStarSearch) the walkable neighbours left, up, right, down, except the
    // parent's cell. A template so that it is inlined into the search step that calls it.
    template <class Search>
    void GetSuccessors(Search& search, const MapSearchNode* parent) const
    {
        const MapSearchNode neighbours[] = {
            {x - 1, y},
            {x, y - 1},
            {x + 1, y},
            {x, y + 1},
        };
        for (const MapSearchNode& neighbour : neighbours) {
            if (SearchMap::at(neighbour.x, neighbour.y) != 1)
                continue;
            if (parent && parent->IsSameState(neighbour))
                continue;
            // An exhausted pool skips the successor; the search then ends without a route.
            search.addSuccessor(neighbour);
        }
    }

    // Shortest route from start to goal over grid (width x height, 1 = walkable) as cell
    // indices after start up to goal; empty when there is none.
    static std::vector<int> exec(const std::vector<int>& grid, int width, int height,
                                 const MapSearchNode& start, const MapSearchNode& goal);
};

} // namespace Kelo
