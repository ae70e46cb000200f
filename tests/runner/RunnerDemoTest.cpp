/*
 * Checks the search for walkthrough files directly on a scratch folder, then plays the
 * walkthroughs through the built runner as a child process and judges what it prints. With no
 * options the output is text for people, one line per floor and a summary; with --events it is one
 * JSON object per line. A fixed --clock date makes the run stop at floor 6, which gives both
 * formats a known failure to check.
 */
#include "RunnerDemo.h"
#include "RunnerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

TEST(RunnerDemo, FindsTheFloorWalkthroughsInFloorOrder)
{
    char pattern[] = "/tmp/vortalis-walk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "more");
    // The accepted names differ in zero padding, underscore, suffix and subfolder, and are created
    // out of order. The others must be skipped: one does not begin with floor, one has another
    // extension, and floorplan.txt has no number.
    for (const char* name : {"floor_10.txt", "floor_02.txt", "more/floor3.txt", "floor_02b.txt", "new_game_1_to_5.txt",
                             "floor_01.md", "notes.txt", "floorplan.txt"})
        std::ofstream(folder / name) << "settle\n";

    std::vector<std::string> found;
    for (const RunnerDemo::Walkthrough& walkthrough : RunnerDemo::find(folder.string()))
        found.push_back(std::to_string(walkthrough.floor) + " " +
                        std::filesystem::relative(walkthrough.path, folder).string());
    EXPECT_EQ(found, (std::vector<std::string>{"2 floor_02.txt", "2 floor_02b.txt", "3 more/floor3.txt", "10 floor_10.txt"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(RunnerDemo::find((folder / "missing").string()).empty());
    std::filesystem::remove_all(folder);
}

namespace {

// A final newline adds no empty entry, so the size of the result is the number of lines printed.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(RunnerDemo, TellsPeopleOneLinePerFloorAndHowTheGameEnded)
{
    std::string output;
    ASSERT_EQ(RunnerProcess::run({}, output), 0) << output;
    const std::vector<std::string> lines = linesOf(output);
    // Thirty floor lines, then the ending and the total times.
    ASSERT_EQ(lines.size(), 32u) << output;
    // The optional second space allows for one-digit floors padded to two columns, as in "floor
    // 5" beside "floor 10".
    const std::regex floorLine("floor  ?([0-9]+)  game [0-9]+:[0-5][0-9]  wall [0-9]+\\.[0-9] s");
    for (int floor = 1; floor <= 30; ++floor) {
        std::smatch match;
        const std::string& line = lines[static_cast<std::size_t>(floor - 1)];
        ASSERT_TRUE(std::regex_match(line, match, floorLine)) << line;
        EXPECT_EQ(std::stoi(match[1].str()), floor);
    }
    EXPECT_EQ(lines[30], "30 floors played; the ending: the monster spared, the credits, the epilogue and the review");
    EXPECT_TRUE(std::regex_match(lines[31], std::regex("game time [0-9:]+, wall time [0-9]+\\.[0-9] s"))) << lines[31];
}

TEST(RunnerDemo, NamesTheFloorAndStepThatFailed)
{
    // Floor 6's lock opens on the date its walkthrough was written for, so another day stops it there.
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--clock", "2020-01-01T00:00:00"}, output), 1) << output;
    const std::vector<std::string> lines = linesOf(output);
    // Five floors played, the failure of floor 6 at index 5, and one closing line after it.
    ASSERT_EQ(lines.size(), 7u) << output;
    EXPECT_EQ(lines[4].substr(0, 9), "floor  5 ");
    EXPECT_TRUE(std::regex_match(lines[5], std::regex("floor 6 failed at step [0-9]+ of .*/floor_06\\.txt: expect .*, got .*")))
        << lines[5];
}

TEST(RunnerDemo, PrintsTheEventStreamWhenAsked)
{
    // On the day that stops floor 6, so the stream is short and ends in the failure.
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--events", "--clock", "2020-01-01T00:00:00"}, output), 1);
    const std::vector<std::string> lines = linesOf(output);
    int progress = 0;
    for (const std::string& line : lines) {
        // Searching backwards from position 0 tests the prefix alone, so a stray line of plain
        // text in the stream fails here.
        ASSERT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
        if (line.find("\"ev\":\"progress\"") != std::string::npos) {
            // The counter goes up before the comparison, so the nth progress event must name floor
            // n. The comma after the number keeps floor 1 from matching floor 10.
            EXPECT_NE(line.find("\"floor\":" + std::to_string(++progress) + ","), std::string::npos) << line;
        }
    }
    // Floor 6 has its progress event as well, although the run fails on it.
    EXPECT_EQ(progress, 6);
    EXPECT_NE(output.find("\"ev\":\"scene\",\"name\":\"Stage\",\"floor\":6}"), std::string::npos);
    EXPECT_NE(lines.back().find("\"ev\":\"fail\""), std::string::npos) << lines.back();
}
