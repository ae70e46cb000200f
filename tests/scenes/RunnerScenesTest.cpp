// The scenes end to end: the real binary headless, driven by runner scripts, with its save
// data in a scratch folder and its logs sent to a loopback server.
#include "platform/LoopbackHttpServer.h"
#include "runner/RunnerProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The scenes entered, "Title" or "Stage 7", with the simulated time they entered at.
struct SceneEntry {
    std::string name;
    double at = 0;
};

// Turns the runner's output into the scenes entered, in order. A floor of 0 means the scene has no
// floor, so its name stands alone: floor 0 gives "Title", floor 7 gives "Stage 7". Lines that are
// not scene events are passed over.
std::vector<SceneEntry> scenesIn(const std::string& output)
{
    // Static, so the pattern is compiled once. It is anchored at the line start and fixes the
    // order t, ev, name, floor; a scene event written with its fields in another order would not
    // be found.
    static const std::regex scene(R"re(^\{"t":([0-9.]+),"ev":"scene","name":"(\w+)","floor":(\d+)\})re");
    std::vector<SceneEntry> entries;
    for (const std::string& line : linesOf(output)) {
        std::smatch match;
        if (std::regex_search(line, match, scene))
            entries.push_back({match[2].str() + (match[3] == "0" ? "" : " " + match[3].str()), std::stod(match[1])});
    }
    return entries;
}

std::vector<std::string> namesOf(const std::vector<SceneEntry>& entries)
{
    std::vector<std::string> names;
    for (const SceneEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}

} // namespace

class RunnerScenesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vortalis-runner-scenes-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, which is why the pattern is a
        // writable string and not a constant.
        folder = std::string(mkdtemp(pattern.data()));
    }

    void TearDown() override
    {
        // The error_code overload reports a failed removal without throwing, so cleaning up cannot
        // fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs a script to its end on this test's save data; the exit status.
    int run(const std::vector<std::string>& script)
    {
        // Each run gets its own script file, script-1.txt, script-2.txt and so on, while the data
        // folder stays the same. That is how a second run in one test starts from what the first
        // one saved.
        const std::string file = folder + "/script-" + std::to_string(++scripts) + ".txt";
        std::ofstream out(file);
        for (const std::string& line : script)
            out << line << '\n';
        // Closed before the runner starts, because lines still in the stream's buffer would be
        // missing from the script it reads.
        out.close();
        // The fixed seed and clock keep runs repeatable.
        return RunnerProcess::run({"--script", file, "--data-dir", folder + "/data", "--seed", "1", "--clock",
                                   "2024-05-01T10:00:00"},
                                  output);
    }

    // Saves player fields on a first start, as a player who got that far would have them.
    void savedPlayer(const std::vector<std::string>& fields)
    {
        // Run as a process of its own, so a later run can know these fields only from the save
        // data. The function must stay void, since ASSERT_EQ leaves it with a plain return.
        std::vector<std::string> script = {"wait-for scene name=Title within 10", "settle"};
        for (const std::string& field : fields)
            script.push_back("set-player " + field);
        ASSERT_EQ(run(script), 0) << output;
    }

    // An exit status of 1 alone does not say which step failed, so tests that expect a failure
    // also look for its text. Both strings are searched over the whole output.
    bool failedOn(const std::string& what) const
    {
        return output.find("\"ev\":\"fail\"") != std::string::npos && output.find(what) != std::string::npos;
    }

    std::string folder;
    std::string output;
    int scripts = 0;
};

TEST_F(RunnerScenesTest, FirstStartSendsTheInstallLogThenTheAccessLogAndLaterStartsOnlyTheAccessLog)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    for (std::size_t start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        RunnerProcess runner({"--script", "-", "--data-dir", folder + "/data", "--log-host", server.host()});
        ASSERT_TRUE(runner.started());
        runner.send("wait-for scene name=Title within 10");
        const std::vector<std::string> answer = runner.readUntilDone();
        ASSERT_FALSE(answer.empty());
        EXPECT_NE(answer.back().find("\"ev\":\"ok\""), std::string::npos) << answer.back();
        // The runner stays alive while the log transfers finish.
        ASSERT_TRUE(server.waitForRequests(start == 1 ? 2 : 3, std::chrono::seconds(10)));
        runner.closeInput();
        EXPECT_EQ(runner.wait(), 0);
    }
    const std::vector<std::string> requests = server.requestLines();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].rfind("GET /vortalis/install?source=new&", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1].rfind("GET /vortalis/access?install=", 0), 0u) << requests[1];
    EXPECT_EQ(requests[2].rfind("GET /vortalis/access?install=", 0), 0u) << requests[2];
    EXPECT_EQ(requests[1].substr(0, 60), requests[2].substr(0, 60)); // the same install date both times
}

TEST_F(RunnerScenesTest, NewGameOffersStartAndNoFloorSelect)
{
    // This run is meant to stop at the tap, with status 1. The next run uses the same save data
    // and must still find a new game.
    EXPECT_EQ(run({"wait-for scene name=Title within 10", "settle", "tap-picture title_button_floor_off.png"}), 1);
    EXPECT_TRUE(failedOn("a shown picture title_button_floor_off.png")) << output;
    EXPECT_EQ(run({"wait-for scene name=Title within 10", "settle", "tap-picture title_button_start_off.png", "settle",
                   "expect scene Prologue"}),
              0)
        << output;
}

TEST_F(RunnerScenesTest, SavedFloorSevenContinuesThere)
{
    // Floor 7 has to survive the end of one process and the start of another, and entering the
    // stage must leave the saved floor as it was.
    savedPlayer({"currentStage 7"});
    EXPECT_EQ(run({"wait-for scene name=Title within 10", "settle", "mark", "tap-picture title_button_continue_off.png",
                   "expect sound se_title_select.mp3", "settle", "expect scene Stage 7", "expect player currentStage 7"}),
              0)
        << output;
}

TEST_F(RunnerScenesTest, PrologueSkippedOrPlayedReachesFloorOneOnce)
{
    struct Case {
        std::vector<std::string> middle;
        double prologueToStage; // from the prologue's entry to floor 1's
    };
    const std::vector<Case> cases = {
        {{"advance 12", "tap-picture prologue_button_skip_off.png"}, 13.1},
        // 1 s fade in, 62.5 s of pages, then floor 1 enters as the last fade begins.
        {{"advance 60"}, 63.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prologueToStage);
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/data", ignored);
        std::vector<std::string> script = {"wait-for scene name=Title within 10", "settle", "tap-picture title_button_start_off.png",
                                           "advance 1.1", "expect scene Prologue"};
        script.insert(script.end(), c.middle.begin(), c.middle.end());
        script.insert(script.end(), {"advance 3", "advance 70", "expect scene Stage 1",
                                     "expect player currentStage 1"});
        ASSERT_EQ(run(script), 0) << output;
        const std::vector<SceneEntry> entries = scenesIn(output);
        EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"Splash", "Title", "Prologue", "Stage 1"}));
        if (entries.size() == 4) {
            EXPECT_NEAR(entries[3].at - entries[2].at, c.prologueToStage, 0.05);
        }
    }
}

TEST_F(RunnerScenesTest, FloorSelectShowsTheFloorsClearedAndOneMore)
{
    struct Case {
        int completed;
        int current;      // at the bottom of the tower, so its plate is on screen
        std::string last; // the highest plate shown
        std::string notShown;
        std::string next;
    };
    const std::vector<Case> cases = {
        {0, 1, "floor_select_1_off.png", "floor_select_2_off.png", "Stage 1"},
        {12, 13, "floor_select_13_off.png", "floor_select_14_off.png", "Stage 13"},
        {30, 30, "floor_select_31_off.png", "", "BossIntro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        std::error_code ignored;
        std::filesystem::remove_all(folder + "/data", ignored);
        savedPlayer({"completedStages " + std::to_string(c.completed), "currentStage " + std::to_string(c.current)});
        const std::vector<std::string> toFloorSelect = {"wait-for scene name=Title within 10", "settle",
                                                        "tap-picture title_button_floor_off.png", "settle",
                                                        "expect scene FloorSelect"};
        if (!c.notShown.empty()) {
            std::vector<std::string> script = toFloorSelect;
            script.push_back("tap-picture " + c.notShown);
            EXPECT_EQ(run(script), 1);
            EXPECT_TRUE(failedOn("a shown picture " + c.notShown)) << output;
        }
        std::vector<std::string> script = toFloorSelect;
        script.insert(script.end(), {"tap-picture " + c.last, "settle", "expect scene " + c.next});
        EXPECT_EQ(run(script), 0) << output;
    }
}

TEST_F(RunnerScenesTest, ADragOfTwentyOnePointsIsNoTap)
{
    // Both touches begin on the plate, at 70 and at 60. The first moves 70 - 49 = 21 points and
    // must leave the floor select open; the second moves 60 - 40 = 20 and must still count as a
    // tap, which pins the limit between the two.
    savedPlayer({"completedStages 12", "currentStage 3"});
    // Floor 3's plate stands from 50 to 90 points above the bottom.
    EXPECT_EQ(run({"wait-for scene name=Title within 10", "settle", "tap-picture title_button_floor_off.png", "settle",
                   "expect scene FloorSelect", "touch-down 160 70", "touch-move 160 49", "touch-up 160 49", "settle",
                   "expect scene FloorSelect", "touch-down 160 60", "touch-move 160 40", "touch-up 160 40", "settle",
                   "expect scene Stage 3"}),
              0)
        << output;
}
