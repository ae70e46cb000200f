#include "RunnerDemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(RunnerDemo, FindsTheFloorWalkthroughsInFloorOrder)
{
    char pattern[] = "/tmp/vortalis-walk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "more");
    for (const char* name : {"floor_10.txt", "floor_02.txt", "more/floor3.txt", "floor_02b.txt", "new_game_1_to_5.txt",
                             "floor_01.md", "notes.txt", "floorplan.txt"})
        std::ofstream(folder / name) << "settle\n";

    std::vector<std::string> found;
    for (const RunnerDemo::Walkthrough& walkthrough : RunnerDemo::find(folder.string()))
        found.push_back(std::to_string(walkthrough.floor) + " " +
                        std::filesystem::relative(walkthrough.path, folder).string());
    EXPECT_EQ(found, (std::vector<std::string>{"2 floor_02.txt", "2 floor_02b.txt", "3 more/floor3.txt", "10 floor_10.txt"}));
    EXPECT_TRUE(RunnerDemo::find((folder / "missing").string()).empty());
    std::filesystem::remove_all(folder);
}
