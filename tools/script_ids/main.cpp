// Writes, for every floor that has a script, the ids the script names as "floor_<n>.json"
// into the output folder, where the content validator reads them.
//
// usage: script_ids OUT_DIR SCHEME_DIR   (SCHEME_DIR holds the save database's scheme.plist)
//
// Each floor is explored in a child process of its own, with its own save database, so the
// floors run side by side.

#include "FloorExplorer.h"

#include "data/Sqlite.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "events/stages/GameEventStageCatalog.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int floorCount = 30;

bool hasScript(int floor)
{
    engine::RefPtr<Kelo::GameEventStageAbstract> script(Kelo::GameEventStageCatalog::create(floor));
    return script != nullptr;
}

// The child's work: explore one floor against a fresh database and write its list.
int writeFloor(int floor, const fs::path& out, const char* schemeDir)
{
    // In memory when the system offers it: the scripts open the database thousands of times.
    const bool inMemory = fs::is_directory("/dev/shm");
    std::string pattern = inMemory ? "/dev/shm/vortalis-script-ids-XXXXXX" : "/tmp/vortalis-script-ids-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("script_ids: scratch folder");
        return 1;
    }
    engine::FileUtils::getInstance().setWritablePath(pattern);
    engine::FileUtils::getInstance().addSearchPath(schemeDir, true);
    Kelo::Sqlite::getInstance()->initDbIfNeeded();
    engine::Random::seed(1);

    FloorExplorer explorer(floor);
    explorer.explore();
    std::ofstream(out / ("floor_" + std::to_string(floor) + ".json")) << explorer.json();
    std::cout << "floor " << floor << ": " << explorer.stateCount() << " flag states\n" << std::flush;
    fs::remove_all(pattern);
    return 0;
}

void removeOldLists(const fs::path& out)
{
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("floor_", 0) == 0 && entry.path().extension() == ".json") {
            fs::remove(entry.path());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: script_ids OUT_DIR SCHEME_DIR\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    removeOldLists(out);

    const int slots = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int running = 0;
    int failed = 0;
    const auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0) {
            --running;
            failed += (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : 1;
        }
    };
    for (int floor = 1; floor <= floorCount; ++floor) {
        if (!hasScript(floor)) {
            continue;
        }
        if (running == slots) {
            reap();
        }
        const pid_t child = fork();
        if (child == 0) {
            std::_Exit(writeFloor(floor, out, argv[2]));
        }
        if (child < 0) {
            std::perror("script_ids: fork");
            ++failed;
            continue;
        }
        ++running;
    }
    while (running > 0) {
        reap();
    }
    if (failed > 0) {
        std::cerr << "script_ids: " << failed << " floor(s) could not be listed\n";
        return 1;
    }
    return 0;
}
