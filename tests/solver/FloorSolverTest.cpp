// The solver on small fixture floors that share one script (LockedRoomScript) and differ in
// what their tables place: floor 90 plants a shortcut, 91 a soft-lock, 92 is sound, 93 is
// sound but its plan names no clue for the lock's code, 94 has a hatch that climbs for a
// secret reward, 95's sign makes the floor start again once read (so the code must be
// remembered across the retry), 96's code climbs in the same run it is entered, and 97
// hands out the key again while it is held. The floors share floor 90's map, messages and
// lock unless their own file is there.

#include "FloorPlan.h"
#include "FloorReport.h"
#include "FloorSolver.h"
#include "FloorTables.h"
#include "LockedRoomScript.h"
#include "MemoryDatabase.h"
#include "Step.h"

#include "engine/FileUtils.h"
#include "events/GameEventHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct SolverCase {
    int floor;
    bool flagged;
    std::vector<std::string> shortcuts; // the chain steps some way up avoids
    bool softLocked;                    // some reachable state has no way up
    std::size_t uncluedSolutions;
    std::set<int> branches = {10};            // the branch ids the script answers
    std::vector<std::string> secretWays = {}; // the secret rewards a way up earns
    std::set<int> itemsGivenTwice = {};
};

std::ostream& operator<<(std::ostream& out, const SolverCase& solverCase)
{
    return out << "floor " << solverCase.floor;
}

// The tables the fixture floors have no entries in, written empty so that none is missing.
const char* const emptyTables[] = {"accessible_image", "confirm", "shop", "gimic_button_order",
                                   "gimic_interactive_buttons", "gimic_pazzle_tile", "animation_image"};
// The tables a fixture floor takes from floor 90 when it has none of its own.
const char* const sharedTables[] = {"stage", "message", "gimic_code_break"};

class FloorSolverTest : public ::testing::TestWithParam<SolverCase> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-solver-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        const std::string floor = std::to_string(GetParam().floor);
        for (const char* table : emptyTables) {
            std::ofstream(folder_ + "/" + table + "_" + floor + ".plist")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array/></plist>\n";
        }
        for (const char* table : sharedTables) {
            const std::string own = std::string(VORTALIS_TEST_DATA_DIR) + "/" + table + "_" + floor + ".plist";
            if (!std::filesystem::exists(own)) {
                std::filesystem::copy_file(std::string(VORTALIS_TEST_DATA_DIR) + "/" + table + "_90.plist",
                                           folder_ + "/" + table + "_" + floor + ".plist");
            }
        }
        engine::FileUtils::getInstance().setSearchPaths(
            {VORTALIS_TEST_DATA_DIR, folder_, VORTALIS_SOURCE_DIR "/content/data"});
        database_ = std::make_unique<MemoryDatabase>(folder_);
    }
    void TearDown() override
    {
        Kelo::GameEventHandler::clearEventSequence();
        database_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
    std::unique_ptr<MemoryDatabase> database_;
};

TEST_P(FloorSolverTest, FlagsWhatItsTablesPlant)
{
    const SolverCase& expected = GetParam();
    const FloorTables tables(expected.floor);
    const FloorPlan plan(std::string(VORTALIS_TEST_DATA_DIR) + "/floor_" + std::to_string(expected.floor) + ".plist");
    ASSERT_TRUE(plan.problems().empty());
    FloorSolver solver(LockedRoomScript::create(expected.floor), tables, plan);
    solver.solve();
    const FloorReport report(solver, tables, plan);
    SCOPED_TRACE(report.details());

    EXPECT_EQ(report.flagged(), expected.flagged);
    std::vector<std::string> avoided;
    for (int step : report.avoidedSteps()) {
        avoided.push_back(Step::text(step));
    }
    EXPECT_EQ(avoided, expected.shortcuts);
    EXPECT_EQ(report.softLockCount() > 0, expected.softLocked);
    EXPECT_EQ(report.uncluedSolutionCount(), expected.uncluedSolutions);
    EXPECT_TRUE(solver.errors().empty());
    EXPECT_EQ(solver.branches(), expected.branches) << "the lock's code is a branch the script answers";
    EXPECT_EQ(report.secretWays(), expected.secretWays);
    EXPECT_EQ(report.itemsGivenTwice(), expected.itemsGivenTwice);
}

INSTANTIATE_TEST_SUITE_P(
    FixtureFloors, FloorSolverTest,
    ::testing::Values(SolverCase{90, true, {"item 7", "picture 501", "branch 10"}, false, 0},
                      SolverCase{91, true, {}, true, 0},
                      SolverCase{92, false, {}, false, 0},
                      // Without a clue the code is never entered: no way up is left from anywhere.
                      SolverCase{93, true, {}, true, 1},
                      // The hatch skips the whole chain, but for its reward: allowed.
                      SolverCase{94, false, {}, false, 0, {10}, {"achievement secret1"}},
                      // Read once, the sign is gone with the retry; its code is not forgotten.
                      SolverCase{95, false, {}, false, 0},
                      // The code's branch is a chain step even in the run that climbs.
                      SolverCase{96, false, {}, false, 0, {11}},
                      SolverCase{97, true, {}, false, 0, {10}, {}, {7}}),
    [](const auto& info) { return "floor" + std::to_string(info.param.floor); });

} // namespace
