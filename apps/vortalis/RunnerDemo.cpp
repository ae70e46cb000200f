#include "RunnerDemo.h"

#include "ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#ifndef VORTALIS_WALKTHROUGH_DIR
#define VORTALIS_WALKTHROUGH_DIR ""
#endif

namespace {

// The first number in a file name ("floor_03.txt" is floor 3); -1 when there is none.
int floorOf(const std::string& name)
{
    const auto digit = std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digit == name.end())
        return -1;
    int floor = 0;
    for (auto c = digit; c != name.end() && std::isdigit(static_cast<unsigned char>(*c)) && floor < 1000; ++c)
        floor = floor * 10 + (*c - '0');
    return floor;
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
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        const std::filesystem::path& path = entry.path();
        const int floor = floorOf(path.filename().string());
        if (entry.is_regular_file(failed) && path.extension() == ".txt" && floor >= 1)
            found.push_back({floor, path.string()});
    }
    std::sort(found.begin(), found.end(), [](const Walkthrough& a, const Walkthrough& b) {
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
        std::ifstream file(walkthrough.path);
        scripts.push_back(ScriptRunner::readLines(file));
        std::string problem;
        if (const int line = ScriptRunner::firstMalformed(scripts.back(), problem)) {
            runner.report(line, ScriptResult::malformed(walkthrough.path + ": " + problem));
            return 2;
        }
    }
    for (std::size_t i = 0; i < walkthroughs.size(); ++i) {
        runner.events().print("progress", {{"floor", walkthroughs[i].floor},
                                           {"script", std::filesystem::path(walkthroughs[i].path).filename().string()}});
        if (const int status = runner.runLines(scripts[i]))
            return status;
    }
    return 0;
}
