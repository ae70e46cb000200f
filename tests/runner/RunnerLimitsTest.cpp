// Every limit the runner enforces, at its edge: the largest value it takes and the smallest
// it refuses.

#include "RunnerOptions.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "RunnerScriptFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct Edge {
    std::string value;
    bool taken;
};

TEST(RunnerLimits, ClockFieldsAndLeapDaysOfCenturyYears)
{
    const Edge cases[] = {
        {"1970-01-01T00:00:00", true},
        {"9999-12-31T23:59:59", true},
        {"2024-05-01T23:59:59", true},
        {"2024-05-01T23:60:00", false},
        {"2024-05-01T23:59:60", false},
        {"2024-12-31T10:00:00", true},
        {"2024-12-32T10:00:00", false},
        {"2024-04-30T10:00:00", true},
        {"2024-04-31T10:00:00", false},
        {"2024-00-10T10:00:00", false},
        {"2024-05-00T10:00:00", false},
        {"2024-02-29T10:00:00", true},
        // A century year is a leap year only when 400 divides it.
        {"2000-02-29T10:00:00", true},
        {"2100-02-28T10:00:00", true},
        {"2100-02-29T10:00:00", false},
        {"2400-02-29T10:00:00", true},
        {"2400-02-30T10:00:00", false},
    };
    for (const Edge& c : cases) {
        std::tm local{};
        EXPECT_EQ(RunnerOptions::parseClock(c.value, local), c.taken) << c.value;
    }
}

TEST(RunnerLimits, FrameSizesAndSeeds)
{
    const struct {
        const char* option;
        const char* value;
        bool taken;
    } cases[] = {
        {"--frame", "16x16", true},
        {"--frame", "15x16", false},
        {"--frame", "16x15", false},
        {"--frame", "8192x8192", true},
        {"--frame", "8193x16", false},
        {"--frame", "16x8193", false},
        {"--seed", "0", true},
        {"--seed", "4294967295", true},
    };
    for (const auto& c : cases) {
        const char* argv[] = {"vortalis", "--headless", c.option, c.value};
        RunnerOptions options;
        std::string error;
        EXPECT_EQ(RunnerOptions::parse(4, const_cast<char**>(argv), options, error), c.taken) << c.option << " " << c.value;
    }
}

TEST(RunnerLimits, TimeZonesAreZoneFilesOrOffsetsOfAtMostADay)
{
    const Edge cases[] = {
        {"Asia/Tokyo", true},
        {"America/Argentina/Buenos_Aires", true},
        // Folders of the zone database, and a file in it that is no zone.
        {"Asia", false},
        {"America/Argentina", false},
        {"leapseconds", false},
        // The C library clamps an offset past 24 hours to 24 without a word.
        {"JST-24", true},
        {"JST-25", false},
        {"ABC+24:59:59", true},
        {"ABC+99", false},
        {"ABC-9:59", true},
        {"ABC-9:60", false},
        {"ABC-9:00:59", true},
        {"ABC-9:00:60", false},
        {"ABC-9", true},
        {"AB-9", false},
    };
    for (const Edge& c : cases)
        EXPECT_EQ(RunnerOptions::isTimeZone(c.value), c.taken) << c.value;
}

TEST(RunnerLimits, ScriptLinesAndScriptsUpToTheirSize)
{
    for (const std::size_t length : {ScriptReader::maxLineBytes, ScriptReader::maxLineBytes + 1}) {
        std::istringstream in(std::string(length, 'a') + "\nmark\n");
        std::string line;
        std::string problem;
        const ScriptReader::Read read = ScriptReader::nextLine(in, line, problem);
        if (length <= ScriptReader::maxLineBytes) {
            EXPECT_EQ(read, ScriptReader::Read::LINE) << problem;
            EXPECT_EQ(line.size(), length);
        } else {
            EXPECT_EQ(read, ScriptReader::Read::FAILED) << length;
            EXPECT_NE(problem, "");
        }
    }

    // Whole lines of 1000 bytes with their line ends, the last one cut to the size wanted.
    for (const std::size_t size : {ScriptReader::maxScriptBytes, ScriptReader::maxScriptBytes + 1}) {
        std::string text;
        const std::string line = std::string(999, '#') + "\n";
        while (text.size() + line.size() <= size)
            text += line;
        text += std::string(size - text.size() - 1, '#') + "\n";
        ASSERT_EQ(text.size(), size);
        const RunnerScriptFile script(text);
        std::vector<std::string> lines;
        std::string problem;
        EXPECT_EQ(ScriptReader::readFile(script.path(), lines, problem), size <= ScriptReader::maxScriptBytes)
            << size << ": " << problem;
    }
}

TEST(RunnerLimits, TimesCountsAndPointsOfCommands)
{
    const Edge cases[] = {
        {"settle 3600", true},
        {"settle 3600.5", false},
        {"wait-for scene within 3600", true},
        {"wait-for scene within 3600.5", false},
        {"advance 0", true},
        {"tap-through 0", true},
        {"tap 10000 10000", true},
        {"tap 10000.5 0", false},
        {"tap 0 10001", false},
        {"touch-move 10000 0", true},
        {"touch-move 10001 0", false},
    };
    for (const Edge& c : cases)
        EXPECT_EQ(ScriptRunner::check(c.value).empty(), c.taken) << c.value;
}

} // namespace
