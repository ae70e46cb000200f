#include "RunnerDemo.h"

#include "ScriptReader.h"
#include "ScriptRunner.h"

#include "engine/Clock.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>

#ifndef VORTALIS_WALKTHROUGH_DIR
#define VORTALIS_WALKTHROUGH_DIR ""
#endif

namespace {

// The floor a walkthrough plays, from its name ("floor_03.txt", "floor3-stairs.txt" are floor 3);
// -1 for any other file.
int floorOf(const std::filesystem::path& path)
{
    // Leading zeros are skipped and one to three digits kept: "floor_03" gives 3 and "floor_00"
    // gives 0, which find drops. "floor_1234" does not match, since a digit may not follow the
    // number. The short limit also keeps stoi within range.
    static const std::regex walkthrough("floor[_-]?0*([0-9]{1,3})([^0-9].*)?");
    std::smatch match;
    const std::string stem = path.stem().string();
    if (path.extension() != ".txt" || !std::regex_match(stem, match, walkthrough))
        return -1;
    return std::stoi(match[1].str());
}

// The walkthroughs play on the day they were written for (floor 6's lock reads the date), unless
// --clock names another.
void startOnTheWalkthroughsDay(const RunnerOptions& options)
{
    if (options.clock)
        return;
    // tm counts years from 1900 and months from 0, so this is 1 March 2014 at 9:00 local time. The
    // -1 lets mktime work out daylight saving itself.
    std::tm day{};
    day.tm_year = 2014 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 1;
    day.tm_hour = 9;
    day.tm_isdst = -1;
    engine::Clock::getInstance().setSimulated(std::mktime(&day));
}

} // namespace

std::string RunnerDemo::defaultFolder()
{
    return VORTALIS_WALKTHROUGH_DIR;
}

std::vector<RunnerDemo::Walkthrough> RunnerDemo::find(const std::string& folder)
{
    std::vector<Walkthrough> found;
    std::error_code failed;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and play reports the empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failed)) {
        const int floor = floorOf(entry.path());
        if (floor >= 1 && entry.is_regular_file(failed))
            found.push_back({floor, entry.path().string()});
    }
    std::sort(found.begin(), found.end(), [](const Walkthrough& a, const Walkthrough& b) {
        // The path breaks ties, so several scripts for one floor run in the same order whatever
        // order the file system lists them in.
        return a.floor != b.floor ? a.floor < b.floor : a.path < b.path;
    });
    return found;
}

int RunnerDemo::play(ScriptRunner& runner, const std::string& folder)
{
    const std::vector<Walkthrough> walkthroughs = find(folder);
    if (walkthroughs.empty()) {
        runner.events().print("fail", {{"line", 0}, {"what", "not available: floor walkthroughs in " + folder}, {"got", 0}});
        runner.events().flush();
        return 1;
    }
    // Every walkthrough is checked before the game plays the first one.
    std::vector<std::vector<std::string>> scripts;
    for (const Walkthrough& walkthrough : walkthroughs) {
        scripts.emplace_back();
        std::string problem;
        if (!ScriptReader::readFile(walkthrough.path, scripts.back(), problem)) {
            runner.report(0, ScriptResult::malformed(walkthrough.path + ": " + problem));
            return 2;
        }
        if (const int line = ScriptRunner::firstMalformed(scripts.back(), problem)) {
            runner.report(line, ScriptResult::malformed(walkthrough.path + ": " + problem));
            return 2;
        }
    }
    startOnTheWalkthroughsDay(runner.options());
    for (std::size_t i = 0; i < walkthroughs.size(); ++i) {
        runner.events().print("progress", {{"floor", walkthroughs[i].floor},
                                           {"script", std::filesystem::path(walkthroughs[i].path).filename().string()}});
        if (const int status = runner.runLines(scripts[i]))
            return status;
    }
    return 0;
}
