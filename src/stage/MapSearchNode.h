#pragma once
// One cell of the floor grid as a state of the route search, and the search map it reads.

#include <vector>

namespace Kelo {

class AStarSearch;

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
        return (static_cast<float>(x) - static_cast<float>(goal.x))
             + (static_cast<float>(y) - static_cast<float>(goal.y));
    }
    // 1 for leaving a walkable cell, 9 for leaving a blocked one (the walker's own cell).
    float GetCost(const MapSearchNode& successor) const;
    // Offers the walkable neighbours left, up, right, down, except the parent's cell.
    void GetSuccessors(AStarSearch& search, const MapSearchNode* parent) const;

    // Shortest route from start to goal over grid (width x height, 1 = walkable) as cell
    // indices after start up to goal; empty when there is none.
    static std::vector<int> exec(const std::vector<int>& grid, int width, int height,
                                 const MapSearchNode& start, const MapSearchNode& goal);
};

} // namespace Kelo
