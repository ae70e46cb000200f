#include "stage/Atlas.h"
#include "stage/AStarSearch.h"
#include "stage/MapSearchNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Kelo::Atlas;

// A grid drawn as 11 rows of 10 characters: '.' walkable (1), '#' blocked (0), '2' the value 2.
std::vector<int> gridFrom(const std::vector<std::string>& rows)
{
    std::vector<int> grid;
    for (const std::string& row : rows)
        for (char cell : row)
            grid.push_back(cell == '.' ? 1 : cell == '2' ? 2
                                                         : 0);
    return grid;
}

const std::vector<std::string> openFloor(11, "..........");

TEST(Atlas, AddressArithmetic)
{
    EXPECT_EQ(Atlas::indexToAddress(0), Vec2(0, 0));
    EXPECT_EQ(Atlas::indexToAddress(37), Vec2(7, 3));
    EXPECT_EQ(Atlas::indexToAddress(109), Vec2(9, 10));
    EXPECT_EQ(Atlas::addressToIndex(Vec2(7, 3)), 37);
    EXPECT_EQ(Atlas::addressToIndex(Vec2(7.9f, 3.9f)), 37);
    EXPECT_TRUE(Atlas::isSameAddress(Vec2(2, 3), Vec2(2, 3)));
    EXPECT_FALSE(Atlas::isSameAddress(Vec2(2, 3), Vec2(3, 2)));
}

TEST(Atlas, NeighboursAreOneStepWithoutDiagonals)
{
    struct Case {
        Vec2 a, b;
        bool neighbours;
    };
    const Case cases[] = {
        {{4, 4}, {4, 5}, true},
        {{4, 4}, {4, 3}, true},
        {{4, 4}, {3, 4}, true},
        {{4, 4}, {5, 4}, true},
        {{4, 4}, {4, 4}, false},
        {{4, 4}, {5, 5}, false},
        {{4, 4}, {4, 6}, false},
        {{9, 3}, {0, 4}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Atlas::isNeighbourAddress(c.a, c.b), c.neighbours) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

struct RouteCase {
    const char* name;
    std::vector<std::string> rows;
    int objectId;
    Vec2 from;
    Vec2 to;
    std::vector<int> route; // the whole route, or only checked for its last cell and length
    bool wholeRoute;
};

// An object at (5,5) seen from (5,2); 'o' marks its blocked cell.
std::vector<std::string> objectAt55(const char* row4, const char* row5, const char* row6)
{
    std::vector<std::string> rows = openFloor;
    rows[4] = row4;
    rows[5] = row5;
    rows[6] = row6;
    return rows;
}

class InspectRoute : public testing::TestWithParam<RouteCase> {};

TEST_P(InspectRoute, FindsTheExpectedRoute)
{
    const RouteCase& c = GetParam();
    const std::vector<int> route = Atlas::inspectRoute(gridFrom(c.rows), c.objectId, c.from, c.to);
    if (c.wholeRoute) {
        EXPECT_EQ(route, c.route);
    } else {
        ASSERT_EQ(route.size(), c.route.size());
        EXPECT_EQ(route.back(), c.route.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Atlas, InspectRoute, testing::Values(RouteCase{"OwnCell", openFloor, 3, {3, 3}, {3, 3}, {33}, true}, RouteCase{"WallWithoutObjectStays", objectAt55("..........", ".....#....", ".........."), -1, {5, 2}, {5, 5}, {25}, true}, RouteCase{"NeighbourObjectStays", objectAt55("..........", ".....#....", ".........."), 7, {5, 4}, {5, 5}, {45}, true}, RouteCase{"AccessFromBelowEvenWhenAboveIsNearer", objectAt55("..........", ".....#....", ".........."), 7, {5, 2}, {5, 5}, {0, 0, 0, 0, 0, 65}, false}, RouteCase{"AccessFromAboveWhenBelowIsBlocked", objectAt55("..........", ".....#....", ".....#...."), 7, {5, 2}, {5, 5}, {35, 45}, true}, RouteCase{"AccessFromLeftWhenBelowAndAboveAreBlocked", objectAt55(".....#....", ".....#....", ".....#...."), 7, {5, 2}, {5, 5}, {0, 0, 0, 54}, false}, RouteCase{"AccessFromRightLast", objectAt55(".....#....", "....##....", ".....#...."), 7, {5, 2}, {5, 5}, {0, 0, 0, 56}, false}, RouteCase{"NoAccessCellOnRowZero", {"...###....", "....#.....", "..........", "..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}, 7, {4, 8}, {4, 0}, {}, true},
                                                              // (0,5) has nothing to its left; index 49, the cell (9,4), must not be taken for it.
                                                              RouteCase{"ColumnZeroHasNoLeftNeighbour", {"..........", "..........", "..........", "..........", "#.........", "##........", "#.........", "..........", "..........", "..........", ".........."}, 7, {5, 8}, {0, 5}, {}, true}, RouteCase{"ValueTwoIsNotBlockedButUnreachable", {"..........", "..........", "..........", "..........", "....2.....", "..........", "..........", "..........", "..........", "..........", ".........."}, -1, {4, 8}, {4, 4}, {}, true}, RouteCase{"WalledOffTargetHasNoRoute", {"..........", "..........", "..........", ".###......", ".#.#......", ".###......", "..........", "..........", "..........", "..........", ".........."}, -1, {6, 8}, {2, 4}, {}, true}, RouteCase{"ShortestRouteAroundAWall", {"..........", "..........", "..........", "..........", "..#######.", "..........", "..........", "..........", "..........", "..........", ".........."}, -1, {5, 2}, {5, 6}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65}, false},
                                                              // Ties between equally short routes out of a blocked start cell, decided by the
                                                              // successor order, the signed estimate and the standard heap's order. Here the start's
                                                              // four neighbours enter as left and up (f 6), right and down (f 8); popping the left cell
                                                              // moves down into the hole, so among the f 8 cells the right one leaves the heap first.
                                                              RouteCase{"TieDownRightGoesRightFirst", {"..........", ".#........", "..........", "..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}, -1, {1, 1}, {2, 2}, {12, 22}, true}, RouteCase{"TieUpLeftGoesLeftFirst", {"..........", "..........", "..#.......", "..........", "..........", "..........", "..........", "..........", "..........", "..........", ".........."}, -1, {2, 2}, {1, 1}, {21, 11}, true},
                                                              // The first floor's room with its four decorations, the box at (4,4) and the walker's own
                                                              // cell blocked: the route keeps to row 2 to its end before it turns down.
                                                              RouteCase{"FirstFloorRoomKeepsToTheRow", {"##########", "##########", "##.......#", "#........#", "#...#....#", "#........#", "#.#....#.#", "#........#", "#........#", "#........#", "##########"}, -1, {1, 2}, {7, 3}, {22, 23, 24, 25, 26, 27, 37}, true}),
                         [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST(Atlas, AccessAddressOrderAndEdges)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vec2 address;
        Vec2 access;
    };
    const Case cases[] = {
        {"Below", openFloor, {4, 4}, {4, 5}},
        {"BottomRowGoesAbove", openFloor, {4, 10}, {4, 9}},
        {"TopRowLeftWhenBelowBlocked",
         {"..........", "....#.....", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", "..........", ".........."},
         {4, 0},
         {3, 0}},
        {"ColumnNineRightIsOutside",
         {"..........", "..........", "..........", "..........", ".........#", "........##",
          ".........#", "..........", "..........", "..........", ".........."},
         {9, 5},
         {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Atlas::getObjectAccessAddress(gridFrom(c.rows), c.address), c.access) << c.name;
}

TEST(Atlas, ShortGridReadsAsBlockedBeyondItsEnd)
{
    std::vector<int> grid = gridFrom(openFloor);
    grid.resize(50);
    EXPECT_TRUE(Atlas::inspectRoute(grid, -1, Vec2(1, 1), Vec2(1, 8)).empty());
    EXPECT_EQ(Atlas::inspectRoute(grid, -1, Vec2(1, 1), Vec2(1, 3)), (std::vector<int>{21, 31}));
}

// A map with more walkable cells than the search has nodes, and a goal walled off in its
// far corner: the search runs its pool dry, fails without a route, and the next search
// starts with a full pool again.
TEST(RouteSearch, ExhaustedNodePoolEndsWithoutARoute)
{
    const int side = 40;
    static_assert(side * side > Kelo::AStarSearch::poolSize, "the map must outgrow the pool");
    std::vector<int> grid(side * side, 1);
    grid[(side - 2) + (side - 1) * side] = 0;
    grid[(side - 1) + (side - 2) * side] = 0;
    const Kelo::MapSearchNode start(0, 0);
    const Kelo::MapSearchNode walledOff(side - 1, side - 1);
    EXPECT_TRUE(Kelo::MapSearchNode::exec(grid, side, side, start, walledOff).empty());
    EXPECT_EQ(Kelo::MapSearchNode::exec(grid, side, side, start, Kelo::MapSearchNode(2, 0)),
              (std::vector<int>{1, 2}));
}

} // namespace
