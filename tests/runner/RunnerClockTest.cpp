// The game's calendar in the runner: one time zone whatever the machine's, and whole dates up to
// the last second the clock takes.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The boss battle seeds its dice from the clock, so its taunts show which second it started in.
std::string bossBattle()
{
    std::string script = "start-floor 31\n";
    for (int message = 0; message < 16; ++message)
        script += "advance 3\ntap 160 300\n";
    return script + "advance 10\nexpect scene Whacamole\n";
}

std::string played(const RunnerScriptFile& script, const char* machineZone, std::vector<std::string> options = {})
{
    ScopedEnvironment zone("TZ", machineZone);
    options.insert(options.end(), {"--script", script.path(), "--clock", "2014-03-01T09:00:00"});
    std::string output;
    EXPECT_EQ(RunnerProcess::run(options, output), 0) << output;
    return output;
}

} // namespace

TEST(RunnerClock, PlaysTheSameOnMachinesInAnyTimeZone)
{
    const RunnerScriptFile script(bossBattle());
    const std::string inUtc = played(script, nullptr);
    EXPECT_EQ(played(script, "XYZ-9"), inUtc);
    EXPECT_EQ(played(script, "ABC+5"), inUtc);
    // --tz moves the same wall time to another instant, and the dice with it.
    EXPECT_NE(played(script, nullptr, {"--tz", "XYZ-9"}), inUtc);
    EXPECT_EQ(played(script, "ABC+5", {"--tz", "XYZ-9"}), played(script, nullptr, {"--tz", "XYZ-9"}));
}

TEST(RunnerClock, DatesStayWholePastTheLastYearTheClockTakes)
{
    // The record is made three seconds in, in the year 10000.
    const RunnerScriptFile script("wait-for save \"player.createdAt=10000/01/01 00:00:01\" within 10\n");
    std::string output;
    EXPECT_EQ(RunnerProcess::run({"--script", script.path(), "--clock", "9999-12-31T23:59:58"}, output), 0) << output;
}
