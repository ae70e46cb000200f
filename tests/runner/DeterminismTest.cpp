// The same script with the same seed and clock gives exactly the same event stream: the
// runner's time is the frames it ran, never the machine's.

#include "RunnerProcess.h"

#include <gtest/gtest.h>

TEST(RunnerDeterminism, TheSameScriptTwiceGivesTheSameEvents)
{
    // The title's share button picks its text at random; floor 1 walks, types and saves.
    const std::vector<std::string> options = {"--script", VORTALIS_RUNNER_SCRIPTS "/determinism.txt", "--seed", "7",
                                              "--clock", "2024-05-01T10:00:00"};
    std::string first;
    std::string second;
    ASSERT_EQ(RunnerProcess::run(options, first), 0) << first;
    ASSERT_EQ(RunnerProcess::run(options, second), 0) << second;
    EXPECT_NE(first.find("\"op\":\"share\""), std::string::npos);
    EXPECT_NE(first.find("\"ev\":\"save\""), std::string::npos);
    EXPECT_EQ(first, second);
}
