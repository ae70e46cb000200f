// docs/runner.md against the runner itself: every command and expectation is in its tables,
// and every example there is a line the runner accepts.

#include "RunnerExpectations.h"
#include "ScriptCommands.h"
#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The rows of the reference's table under a heading: the first cell's code and the last cell's
// first code (the example).
std::map<std::string, std::string> tableRows(const std::string& heading)
{
    std::ifstream file(VORTALIS_SOURCE_DIR "/docs/runner.md");
    std::string line;
    while (std::getline(file, line) && line != "## " + heading) {
    }
    std::map<std::string, std::string> rows;
    static const std::regex row("\\| `([^`]*)` \\|.*\\| `([^`]*)`.*\\|");
    while (std::getline(file, line) && line.rfind("## ", 0) != 0) {
        std::smatch match;
        if (std::regex_match(line, match, row))
            rows[match[1].str()] = match[2].str();
    }
    return rows;
}

std::string firstWords(const std::string& text, std::size_t count)
{
    std::istringstream in(text);
    std::string word, words;
    for (std::size_t i = 0; i < count && in >> word; ++i)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

} // namespace

TEST(RunnerReference, ShowsEveryCommandWithAWorkingExample)
{
    const std::map<std::string, std::string> rows = tableRows("Commands");
    std::set<std::string> documented;
    for (const auto& [syntax, example] : rows) {
        documented.insert(firstWords(syntax, 1));
        EXPECT_EQ(ScriptRunner::check(example), "") << example;
    }
    for (const std::string& name : ScriptCommands::names())
        EXPECT_EQ(documented.count(name), 1u) << name << " is missing from docs/runner.md";
}

TEST(RunnerReference, ShowsEveryExpectationWithAWorkingExample)
{
    const std::map<std::string, std::string> rows = tableRows("Expectations");
    std::set<std::string> documented;
    for (const auto& [syntax, example] : rows) {
        documented.insert(firstWords(syntax, 2).substr(7));
        EXPECT_EQ(ScriptRunner::check(example), "") << example;
    }
    for (const std::string& name : RunnerExpectations::names())
        EXPECT_EQ(documented.count(name), 1u) << "expect " << name << " is missing from docs/runner.md";
}
