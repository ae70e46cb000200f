#include "RunnerDemo.h"

#include "ScriptReader.h"
#include "ScriptRunner.h"

#include "engine/Clock.h"

#include "RunnerJson.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
    std::tm day{};
    day.tm_year = 2014 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 1;
    day.tm_hour = 9;
    day.tm_isdst = -1;
    engine::Clock::getInstance().setSimulated(std::mktime(&day));
}

// Game time as H:MM:SS, or M:SS under an hour.
std::string clockText(double seconds)
{
    const long whole = std::lround(seconds);
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Which way the story ended, from the scenes it passed through.
const char* endingOf(const std::vector<std::string>& scenes)
{
    const auto reached = [&scenes](const char* name) { return std::find(scenes.begin(), scenes.end(), name) != scenes.end(); };
    if (reached("Review"))
        return "the monster spared, the credits, the epilogue and the review";
    if (reached("GameOver"))
        return "the monster finished off, game over";
    return "not reached";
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
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failed)) {
        const int floor = floorOf(entry.path());
        if (floor >= 1 && entry.is_regular_file(failed))
            found.push_back({floor, entry.path().string()});
    }
    std::sort(found.begin(), found.end(), [](const Walkthrough& a, const Walkthrough& b) {
        return a.floor != b.floor ? a.floor < b.floor : a.path < b.path;
    });
    return found;
}

int RunnerDemo::play(ScriptRunner& runner, const std::string& folder, std::FILE* readable)
{
    // In the readable form the event stream is not printed; the demo keeps what it reports
    // from it: the last failure and the story scenes reached.
    engine::ValueMap failure;
    std::vector<std::string> scenes;
    runner.events().listen([&failure, &scenes](const RunnerEvent& event) {
        if (event.kind == "fail")
            failure = event.fields;
        else if (event.kind == "scene")
            scenes.push_back(event.fields.at("name").asString());
        return false;
    });
    const auto failed = [&](const std::string& where, int status) {
        if (readable) {
            std::fprintf(readable, "%s failed at step %d of %s: %s, got %s\n", where.c_str(), failure["line"].asInt(),
                         failure.count("script") ? failure["script"].asString().c_str() : folder.c_str(),
                         failure["what"].asString().c_str(), RunnerJson::text(failure["got"]).c_str());
            std::fprintf(readable, "vortalis --headless --events plays the demo again with every event shown\n");
        }
        return status;
    };

    const std::vector<Walkthrough> walkthroughs = find(folder);
    if (walkthroughs.empty()) {
        runner.events().print("fail", {{"line", 0}, {"what", "not available: floor walkthroughs in " + folder}, {"got", 0}});
        runner.events().flush();
        return failed("the demo", 1);
    }
    // Every walkthrough is checked before the game plays the first one.
    std::vector<std::vector<std::string>> scripts;
    for (const Walkthrough& walkthrough : walkthroughs) {
        scripts.emplace_back();
        std::string problem;
        int line = 0;
        if (!ScriptReader::readFile(walkthrough.path, scripts.back(), problem) ||
            (line = ScriptRunner::firstMalformed(scripts.back(), problem))) {
            runner.report(line, ScriptResult::malformed(walkthrough.path + ": " + problem));
            failure["script"] = walkthrough.path;
            return failed("floor " + std::to_string(walkthrough.floor), 2);
        }
    }
    startOnTheWalkthroughsDay(runner.options());
    const auto demoStart = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < walkthroughs.size(); ++i) {
        const int floor = walkthroughs[i].floor;
        const std::string script = std::filesystem::path(walkthroughs[i].path).filename().string();
        runner.events().print("progress", {{"floor", floor}, {"script", script}});
        const double gameStart = runner.events().time();
        const auto wallStart = std::chrono::steady_clock::now();
        if (const int status = runner.runLines(scripts[i])) {
            failure["script"] = walkthroughs[i].path;
            return failed("floor " + std::to_string(floor), status);
        }
        // Each floor's line shows as soon as the floor is done, not when the buffer fills.
        if (readable) {
            std::fprintf(readable, "floor %2d  game %s  wall %.1f s\n", floor, clockText(runner.events().time() - gameStart).c_str(),
                         secondsSince(wallStart));
            std::fflush(readable);
        }
    }
    if (readable) {
        std::fprintf(readable, "%zu floors played; the ending: %s\n", walkthroughs.size(), endingOf(scenes));
        std::fprintf(readable, "game time %s, wall time %.1f s\n", clockText(runner.events().time()).c_str(), secondsSince(demoStart));
    }
    return 0;
}
