// A small program drives the runner over standard input: it sends one command, reads the
// events it printed, and chooses the next command from what it read.

#include "RunnerProcess.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// True when the last line read is an ok event. An empty list, which readUntilDone returns when
// nothing arrives in time, counts as not ok, and testing for it first keeps back() from being
// called on an empty vector.
bool endsWithOk(const std::vector<std::string>& lines)
{
    return !lines.empty() && lines.back().find("\"ev\":\"ok\"") != std::string::npos;
}

// Puts the newlines back that readLine strips, so one search covers the whole reply and a failed
// assertion can print it.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(RunnerInteractive, AnswersEachCommandBeforeReadingTheNext)
{
    RunnerProcess runner({"--script", "-", "--clock", "2024-05-01T10:00:00"});
    ASSERT_TRUE(runner.started());

    runner.send("settle");
    std::vector<std::string> lines = runner.readUntilDone();
    ASSERT_TRUE(endsWithOk(lines)) << joined(lines);
    EXPECT_NE(joined(lines).find("\"ev\":\"scene\",\"name\":\"Title\""), std::string::npos);
    EXPECT_NE(lines.back().find("\"line\":1"), std::string::npos);

    // Find the start button in the scene dump and tap where it is.
    runner.send("dump scene");
    lines = runner.readUntilDone();
    ASSERT_TRUE(endsWithOk(lines)) << joined(lines);
    std::smatch button;
    const std::string dump = joined(lines);
    ASSERT_TRUE(std::regex_search(dump, button, std::regex(R"re(\{"x":(\d+),"y":(\d+),"enabled":true,"picture":"title_button_start_off.png"\})re")))
        << dump;
    runner.send("tap " + button[1].str() + " " + button[2].str());
    lines = runner.readUntilDone();
    ASSERT_TRUE(endsWithOk(lines)) << joined(lines);
    EXPECT_NE(joined(lines).find("\"name\":\"Prologue\""), std::string::npos) << joined(lines);

    // On floor 1, read where the hero stands and walk him one cell up.
    for (const char* command : {"start-floor 1", "settle", "tap-picture instruction_close_off.png", "settle"}) {
        runner.send(command);
        lines = runner.readUntilDone();
        ASSERT_TRUE(endsWithOk(lines)) << command << "\n"
                                       << joined(lines);
    }
    runner.send("dump stage");
    lines = runner.readUntilDone();
    std::smatch hero;
    const std::string stage = joined(lines);
    ASSERT_TRUE(std::regex_search(stage, hero, std::regex(R"re("hero":\{"x":(\d+),"y":(\d+))re"))) << stage;
    const int column = std::stoi(hero[1].str());
    const int row = std::stoi(hero[2].str()) - 1;
    for (const std::string& command : {"tap-cell " + std::to_string(column) + " " + std::to_string(row), std::string("settle"),
                                       "expect hero " + std::to_string(column) + " " + std::to_string(row) + " 2"}) {
        runner.send(command);
        lines = runner.readUntilDone();
        ASSERT_TRUE(endsWithOk(lines)) << command << "\n"
                                       << joined(lines);
    }

    // A failed expectation answers with fail and ends the run with status 1.
    runner.send("expect scene Title");
    lines = runner.readUntilDone();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"ev\":\"fail\",\"line\":12,\"what\":\"expect scene Title\",\"got\":{\"name\":\"Stage\",\"floor\":1}"),
              std::string::npos)
        << lines.back();
    EXPECT_EQ(runner.wait(), 1);
}

TEST(RunnerInteractive, EndsWithStatusTwoOnAMalformedLineAndZeroAtTheEndOfInput)
{
    {
        RunnerProcess runner({"--script", "-"});
        runner.send("advance 0.5");
        EXPECT_TRUE(endsWithOk(runner.readUntilDone()));
        runner.send("advance soon");
        const std::vector<std::string> lines = runner.readUntilDone();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("\"ev\":\"fail\",\"line\":2,\"what\":\"malformed: advance: wants seconds from 0 to 3600, not soon\""),
                  std::string::npos)
            << lines.back();
        EXPECT_EQ(runner.wait(), 2);
    }
    {
        RunnerProcess runner({"--script", "-"});
        runner.send("# only a comment");
        runner.send("advance 0.1");
        // Without this the runner would go on waiting for input, and readAll would stop on its
        // timeout instead of at the end of the output.
        runner.closeInput();
        const std::string all = runner.readAll();
        EXPECT_NE(all.find("{\"t\":0.10,\"ev\":\"ok\",\"line\":2}"), std::string::npos) << all;
        EXPECT_EQ(runner.wait(), 0);
    }
}
