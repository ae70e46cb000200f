// Touches while one scene gives way to the next: a raw tap is dropped and says so; the taps
// that aim at something on the screen wait until the new scene is in.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"

#include <gtest/gtest.h>

TEST(RunnerTouches, ATapDuringATransitionIsReportedAsDropped)
{
    const RunnerScriptFile script("start-floor 1\ntap 160 240\nadvance 2\n");
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--script", script.path()}, output), 0) << output;
    EXPECT_NE(output.find("\"ev\":\"dropped\",\"why\":\"transition\",\"x\":160,\"y\":240}"), std::string::npos) << output;
}

TEST(RunnerTouches, TapsAimedAtTheScreenWaitForTheTransitionToEnd)
{
    // Each of these comes straight after a floor is chosen, inside the 1 s fade.
    for (const char* tap : {"tap-object 1", "tap-cell 2 7", "tap-picture instruction_close_off.png", "tap-text ０Ｇ"}) {
        const RunnerScriptFile script(std::string("start-floor 1\n") + tap + "\nexpect scene Stage 1\n");
        std::string output;
        EXPECT_EQ(RunnerProcess::run({"--script", script.path()}, output), 0) << tap << "\n"
                                                                              << output;
        EXPECT_EQ(output.find("\"ev\":\"dropped\""), std::string::npos) << tap;
    }
}

TEST(RunnerTouches, ATapTheFloorCannotTakeIsReportedAsDropped)
{
    // The hero is still walking to the first cell when the second tap comes.
    const RunnerScriptFile script(
        "start-floor 1\ntap-picture instruction_close_off.png\nsettle\ntap-cell 1 7\ntap-cell 8 7\nadvance 2\n");
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--script", script.path()}, output), 0) << output;
    EXPECT_NE(output.find("\"ev\":\"dropped\",\"why\":\"walking\""), std::string::npos) << output;
}
