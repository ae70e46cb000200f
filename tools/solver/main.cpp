// Solves every floor that has a script: searches each reachable state, prints a table with a
// line per floor and the findings of each flagged floor, and writes the floor's reach as
// "floor_<n>.json" (the validator's id lists) into the output folder.
//
// usage: floor_solver --pack DIR --plans DIR --out DIR [--floor N]... [--expect-flagged N,N,...]
//                     [--reach FILE | --write-reach FILE] [--details]
//
// --pack      the built content pack (its tables, and the save database's scheme.plist)
// --plans     the floor plans the asset build writes (floor_<n>.plist: chain, clues, secrets)
// --expect-flagged  floors still expected to be flagged: the run fails when any other floor
//             is flagged, and when a listed floor is not, so the list only ever shrinks.
// --reach     the expected reach of each floor (FloorReport::reachSummary): the run fails on
//             any floor whose reach differs, or that the file lacks.
// --write-reach  writes the reach of the floors solved into FILE instead, keeping the other
//             floors' entries.
//
// Each floor is solved in a child process of its own, with its own save database, so the
// floors run side by side on every core.

#include "FloorPlan.h"
#include "FloorReport.h"
#include "FloorSolver.h"
#include "FloorTables.h"
#include "MemoryDatabase.h"

#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "events/GameEventStageCatalog.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int floorCount = 30;
constexpr int exitFlagged = 3; // a child's status for a floor the solver flags

struct Options {
    fs::path pack;
    fs::path plans;
    fs::path out;
    std::set<int> floors;
    std::set<int> expectFlagged;
    fs::path reach;
    bool writeReach = false;
    bool details = false;
};

std::set<int> numberList(const std::string& text)
{
    std::set<int> numbers;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (!part.empty()) {
            numbers.insert(std::stoi(part));
        }
    }
    return numbers;
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--details") {
            options.details = true;
        } else if (arg == "--pack" && hasValue) {
            options.pack = fs::absolute(argv[++i]);
        } else if (arg == "--plans" && hasValue) {
            options.plans = fs::absolute(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            options.out = fs::absolute(argv[++i]);
        } else if (arg == "--floor" && hasValue) {
            options.floors.insert(std::stoi(argv[++i]));
        } else if ((arg == "--reach" || arg == "--write-reach") && hasValue) {
            options.reach = fs::absolute(argv[++i]);
            options.writeReach = arg == "--write-reach";
        } else if (arg == "--expect-flagged" && hasValue) {
            options.expectFlagged = numberList(argv[++i]);
        } else {
            return false;
        }
    }
    return !options.pack.empty() && !options.plans.empty() && !options.out.empty();
}

bool hasScript(int floor)
{
    engine::RefPtr<Kelo::GameEventStageAbstract> script(Kelo::GameEventStageCatalog::create(floor));
    return script != nullptr;
}

fs::path reportPath(const Options& options, int floor)
{
    return options.out / ("floor_" + std::to_string(floor) + ".report");
}

fs::path reachPath(const Options& options, int floor)
{
    return options.out / ("floor_" + std::to_string(floor) + ".reach");
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The reach file's entries by floor: each starts at a line "floor <n>".
std::map<int, std::string> reachEntries(const fs::path& path)
{
    std::map<int, std::string> entries;
    std::ifstream in(path);
    int floor = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("floor ", 0) == 0) {
            floor = std::atoi(line.c_str() + 6);
        }
        if (floor > 0) {
            entries[floor] += line + "\n";
        }
    }
    return entries;
}

// The lines of `found` that `expected` lacks ("now:"), then those of `expected` that `found`
// lacks ("expected:").
std::string reachDifference(const std::string& expected, const std::string& found)
{
    const auto lines = [](const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            all.push_back(line);
        }
        return all;
    };
    const std::vector<std::string> was = lines(expected);
    const std::vector<std::string> is = lines(found);
    std::string out;
    for (const std::string& line : is) {
        if (std::find(was.begin(), was.end(), line) == was.end()) {
            out += "  now:      " + line + "\n";
        }
    }
    for (const std::string& line : was) {
        if (std::find(is.begin(), is.end(), line) == is.end()) {
            out += "  expected: " + line + "\n";
        }
    }
    return out;
}

// The child's work: solve one floor against a fresh database and write its lists and report.
int solveFloor(int floor, const Options& options)
{
    std::string scratch = (fs::temp_directory_path() / "vortalis-solver-XXXXXX").string();
    if (mkdtemp(scratch.data()) == nullptr) {
        std::perror("floor_solver: scratch folder");
        return 1;
    }
    engine::FileUtils::getInstance().addSearchPath(options.pack.string(), true);
    const MemoryDatabase database(scratch);
    if (!database.inMemory()) {
        std::cerr << "floor_solver: this SQLite has no memory file system; the search runs on disk, slowly\n";
    }
    engine::Random::seed(1);

    const FloorTables tables(floor);
    const FloorPlan plan((options.plans / ("floor_" + std::to_string(floor) + ".plist")).string());
    FloorSolver solver(Kelo::GameEventStageCatalog::create(floor), tables, plan);
    solver.solve();
    const FloorReport report(solver, tables, plan);
    std::ofstream(options.out / ("floor_" + std::to_string(floor) + ".json")) << report.idsJson();
    std::ofstream(reportPath(options, floor)) << report.tableRow() << "\n"
                                              << report.details();
    std::ofstream(reachPath(options, floor)) << report.reachSummary();
    fs::remove_all(scratch);
    return report.flagged() ? exitFlagged : 0;
}

void removeOldOutput(const fs::path& out)
{
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (name.rfind("floor_", 0) == 0 && (extension == ".json" || extension == ".report" || extension == ".reach")) {
            fs::remove(entry.path());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: floor_solver --pack DIR --plans DIR --out DIR [--floor N]... "
                     "[--expect-flagged N,N,...] [--reach FILE | --write-reach FILE] [--details]\n";
        return 2;
    }
    fs::create_directories(options.out);
    removeOldOutput(options.out);
    if (options.floors.empty()) {
        for (int floor = 1; floor <= floorCount; ++floor) {
            options.floors.insert(floor);
        }
    }

    // One child per core this process may run on (taskset and CI limits included).
    cpu_set_t cores;
    const int slots = sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
    std::map<pid_t, int> running;
    std::map<int, int> status; // floor -> the child's exit status, -1 when it died
    const auto reap = [&] {
        int result = 0;
        const pid_t child = wait(&result);
        if (child > 0) {
            status[running[child]] = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
            running.erase(child);
        }
    };
    for (int floor : options.floors) {
        if (!hasScript(floor)) {
            continue;
        }
        if (static_cast<int>(running.size()) == slots) {
            reap();
        }
        const pid_t child = fork();
        if (child == 0) {
            std::_Exit(solveFloor(floor, options));
        }
        if (child < 0) {
            std::perror("floor_solver: fork");
            status[floor] = -1;
            continue;
        }
        running[child] = floor;
    }
    while (!running.empty()) {
        reap();
    }

    std::cout << FloorReport::tableHeader() << "\n";
    std::string findings;
    int failures = 0;
    for (const auto& [floor, result] : status) {
        std::ifstream in(reportPath(options, floor));
        std::string row;
        std::getline(in, row);
        const std::string details((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool flagged = result == exitFlagged;
        const bool expected = options.expectFlagged.count(floor) > 0;
        if (result != 0 && !flagged) {
            std::cout << "floor " << floor << ": the solver failed (status " << result << ")\n";
            ++failures;
            continue;
        }
        std::cout << row << (flagged && expected ? " (expected)" : "") << "\n";
        if (flagged || options.details) {
            findings += details;
        }
        if (flagged && !expected) {
            findings += "floor " + std::to_string(floor) + ": flagged, and not on the expected list\n";
            ++failures;
        } else if (!flagged && expected) {
            findings += "floor " + std::to_string(floor) + ": passes now: take it off the expected list\n";
            ++failures;
        }
    }
    if (!options.reach.empty()) {
        std::map<int, std::string> expected = reachEntries(options.reach);
        int differing = 0;
        for (const auto& [floor, result] : status) {
            const std::string found = fileText(reachPath(options, floor));
            if (result != 0 && result != exitFlagged) {
                continue;
            }
            if (options.writeReach) {
                expected[floor] = found;
            } else if (expected[floor] != found) {
                findings += "floor " + std::to_string(floor) + ": the reach differs from " + options.reach.string() +
                            "\n" + reachDifference(expected[floor], found);
                ++differing;
            }
        }
        if (options.writeReach) {
            std::ofstream out(options.reach);
            for (const auto& [floor, entry] : expected) {
                out << entry;
            }
            std::cout << "wrote the reach of " << status.size() << " floors to " << options.reach.string() << "\n";
        } else if (differing > 0) {
            findings += "if the change is meant, rewrite the file with --write-reach and review its diff\n";
            failures += differing;
        }
    }
    std::cout << "\n"
              << findings;
    return failures == 0 ? 0 : 1;
}
