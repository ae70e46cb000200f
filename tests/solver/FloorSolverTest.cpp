// The solver on small fixture floors that share one script (LockedRoomScript) and differ in
// what their tables place: floor 90 plants a shortcut, 91 a soft-lock, 92 is sound, and 93
// is sound but its plan names no clue for the lock's code.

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
    std::vector<std::string> shortcuts;   // the chain steps some way up avoids
    bool softLocked;                      // some reachable state has no way up
    std::size_t uncluedSolutions;
};

std::ostream& operator<<(std::ostream& out, const SolverCase& solverCase)
{
    return out << "floor " << solverCase.floor;
}

// The tables the fixture floors have no entries in, written empty so that none is missing.
const char* const emptyTables[] = {"accessible_image", "confirm", "shop", "gimic_button_order",
                                   "gimic_interactive_buttons", "gimic_pazzle_tile", "animation_image"};

class FloorSolverTest : public ::testing::TestWithParam<SolverCase> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-solver-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        for (const char* table : emptyTables) {
            std::ofstream(folder_ + "/" + table + "_" + std::to_string(GetParam().floor) + ".plist")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array/></plist>\n";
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
    EXPECT_EQ(solver.branches(), std::set<int>{10}) << "the lock's code is a branch the script answers";
}

INSTANTIATE_TEST_SUITE_P(
    FixtureFloors, FloorSolverTest,
    ::testing::Values(SolverCase{90, true, {"item 7", "picture 501", "branch 10"}, false, 0},
                      SolverCase{91, true, {}, true, 0},
                      SolverCase{92, false, {}, false, 0},
                      // Without a clue the code is never entered: no way up is left from anywhere.
                      SolverCase{93, true, {}, true, 1}),
    [](const auto& info) { return "floor" + std::to_string(info.param.floor); });

} // namespace
