#include "stage/MapSearchNode.h"

#include "stage/AStarSearch.h"

namespace Kelo {

namespace {

// The map of the search that is running; set by exec for the length of one search.
std::vector<int> searchMap;
int searchMapWidth = 0;
int searchMapHeight = 0;

// Kept internal so that the search's own reads are inlined even in position-independent builds.
inline int mapValue(int x, int y)
{
    if (x < 0 || x >= searchMapWidth || y < 0 || y >= searchMapHeight)
        return 0;
    const std::size_t index = static_cast<std::size_t>(x + y * searchMapWidth);
    // A grid shorter than width x height (a truncated map file) reads as blocked beyond its end.
    return index < searchMap.size() ? searchMap[index] : 0;
}

} // namespace

int GetMap(int x, int y)
{
    return mapValue(x, y);
}

float MapSearchNode::GetCost(const MapSearchNode&) const
{
    return mapValue(x, y) != 0 ? 1.0f : 9.0f;
}

void MapSearchNode::GetSuccessors(AStarSearch& search, const MapSearchNode* parent) const
{
    const MapSearchNode neighbours[] = {
        {x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1},
    };
    for (const MapSearchNode& neighbour : neighbours) {
        if (mapValue(neighbour.x, neighbour.y) != 1)
            continue;
        if (parent && parent->IsSameState(neighbour))
            continue;
        // An exhausted pool skips the successor; the search then ends without a route.
        search.addSuccessor(neighbour);
    }
}

std::vector<int> MapSearchNode::exec(const std::vector<int>& grid, int width, int height,
                                     const MapSearchNode& start, const MapSearchNode& goal)
{
    searchMap.assign(grid.begin(), grid.end());
    searchMapWidth = width;
    searchMapHeight = height;

    std::vector<int> route;
    {
        AStarSearch search(width, height);
        search.setStartAndGoalStates(start, goal);
        AStarSearch::State state = AStarSearch::State::Searching;
        while (state == AStarSearch::State::Searching)
            state = search.searchStep();
        if (state == AStarSearch::State::Succeeded) {
            const std::vector<MapSearchNode> cells = search.solution();
            route.reserve(cells.size());
            for (const MapSearchNode& cell : cells)
                route.push_back(cell.x + cell.y * width);
            search.freeSolutionNodes();
        }
    }

    searchMapWidth = 0;
    searchMapHeight = 0;
    return route;
}

} // namespace Kelo
