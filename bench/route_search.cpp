// Route search against a plain breadth-first search over the same floor, both from every
// walkable cell to every cell. Prints the medians over several rounds of each one's 99th
// percentile per search, then the ratio.

#include "BenchStats.h"

#include "stage/Atlas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

// A sample floor: rooms, a corridor and scattered blocking things ('#' blocked).
const char* const sampleFloor[Kelo::Atlas::rows] = {
    "##########",
    "#....#...#",
    "#.##.#.#.#",
    "#.#..#.#.#",
    "#.#.##.#.#",
    "#...#..#.#",
    "###.#.##.#",
    "#...#....#",
    "#.###.##.#",
    "#........#",
    "####..####",
};

std::vector<int> sampleGrid()
{
    std::vector<int> grid;
    for (const char* row : sampleFloor)
        for (int column = 0; column < Kelo::Atlas::columns; ++column)
            grid.push_back(row[column] == '#' ? 0 : 1);
    return grid;
}

// The baseline: breadth-first search from one cell to another, returning the route.
std::vector<int> breadthFirstRoute(const std::vector<int>& grid, int from, int to)
{
    const int columns = Kelo::Atlas::columns;
    std::vector<int> parent(grid.size(), -2);
    std::deque<int> frontier{from};
    parent[from] = -1;
    while (!frontier.empty()) {
        const int cell = frontier.front();
        frontier.pop_front();
        if (cell == to)
            break;
        const int x = cell % columns;
        const int neighbours[] = {x > 0 ? cell - 1 : -1, cell - columns,
                                  x < columns - 1 ? cell + 1 : -1, cell + columns};
        for (int next : neighbours) {
            if (next < 0 || next >= static_cast<int>(grid.size()) || grid[next] != 1 || parent[next] != -2)
                continue;
            parent[next] = cell;
            frontier.push_back(next);
        }
    }
    std::vector<int> route;
    if (parent[to] == -2)
        return route;
    for (int cell = to; cell != from; cell = parent[cell])
        route.push_back(cell);
    std::reverse(route.begin(), route.end());
    return route;
}

double percentile99(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(0.99 * static_cast<double>(samples.size() - 1))];
}

template <class Search>
double timeOne(Search&& search, std::size_t& sink)
{
    const auto begin = std::chrono::steady_clock::now();
    sink += search().size();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - begin).count();
}

} // namespace

int main()
{
    const std::vector<int> grid = sampleGrid();
    const int cells = static_cast<int>(grid.size());
    const int rounds = 21;
    std::size_t sink = 0;
    std::vector<double> routeP99, baselineP99, ratios;

    for (int round = 0; round < rounds; ++round) {
        std::vector<double> routeTimes, baselineTimes;
        for (int from = 0; from < cells; ++from) {
            if (grid[from] != 1)
                continue;
            // The walker's own cell is blocked while it stands there, as on the stage.
            std::vector<int> terrain = grid;
            terrain[from] = 0;
            const engine::Vec2 start = Kelo::Atlas::indexToAddress(from);
            for (int to = 0; to < cells; ++to) {
                const engine::Vec2 goal = Kelo::Atlas::indexToAddress(to);
                // A blocked target stands for an object, so the access cell is searched for.
                const int objectId = terrain[to] == 0 ? 1 : -1;
                routeTimes.push_back(timeOne(
                    [&] { return Kelo::Atlas::inspectRoute(terrain, objectId, start, goal); }, sink));
                baselineTimes.push_back(timeOne(
                    [&] { return breadthFirstRoute(terrain, from, to); }, sink));
            }
        }
        routeP99.push_back(percentile99(routeTimes));
        baselineP99.push_back(percentile99(baselineTimes));
        ratios.push_back(routeP99.back() / baselineP99.back());
    }

    const auto walkable = static_cast<std::size_t>(std::count(grid.begin(), grid.end(), 1));
    std::printf("%d rounds of %zu searches each (route cells %zu)\n", rounds, walkable * cells, sink);
    std::printf("inspectRoute p99: median %.0f ns\n", median(routeP99));
    std::printf("breadth-first p99: median %.0f ns\n", median(baselineP99));
    std::printf("route_search: ratio %.2f (goal <= 2.5)\n", median(ratios));
    return 0;
}
