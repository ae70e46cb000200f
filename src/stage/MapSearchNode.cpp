#include "stage/MapSearchNode.h"

#include "stage/AStarSearch.h"

namespace Kelo {

int GetMap(int x, int y)
{
    return SearchMap::at(x, y);
}

std::vector<int> MapSearchNode::exec(const std::vector<int>& grid, int width, int height,
                                     const MapSearchNode& start, const MapSearchNode& goal)
{
    // Route searches run one at a time on the game's thread; the one search object keeps its
    // pool and lists from one to the next, so a search allocates nothing but its route.
    static AStarSearch search;
    SearchMap::use(grid, width, height);

    search.setStartAndGoalStates(width, height, start, goal);
    AStarSearch::State state = AStarSearch::State::Searching;
    while (state == AStarSearch::State::Searching)
        state = search.searchStep();

    SearchMap::release();
    return search.routeIndices();
}

} // namespace Kelo
