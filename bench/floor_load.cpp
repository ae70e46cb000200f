// Building a floor's stage (its scene, field, objects, overlays and script, the table files
// parsed once among them) against parsing that floor's table files once, for every floor, in
// the same run. Prints the medians over several rounds of each one's time for all floors, then
// the ratio.

#include "BenchStats.h"
#include "ScratchGameFolder.h"

#include "app/GameApplication.h"
#include "data/FloorTables.h"
#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "events/GameEventHandler.h"
#include "stage/Stage.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int rounds = 9;
constexpr int floors = 30;
constexpr int buildsPerFloor = 5;

// The player stands on `floor`, so that building its stage saves nothing.
void standOn(int floor)
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.currentStage = floor;
    player.currentFlags = 0;
    Kelo::ModelPlayer::save(player);
}

// Built and left as the game leaves a floor: stopping its actions lets the action manager
// drop the nodes it runs them on, which would otherwise outlive the scene and pile up.
void buildStage(int floor)
{
    engine::RefPtr<engine::Scene> scene(Stage::createScene(static_cast<unsigned int>(floor)));
    scene->cleanup();
    scene = nullptr;
    Kelo::GameEventHandler::releaseEventInstance();
    engine::AutoreleasePool::current().drain();
}

void parseTables(int floor)
{
    Kelo::FloorTables::release(Kelo::FloorTables::load(floor));
}

} // namespace

int main()
{
    const std::string folder = makeScratchGameFolder();
    if (folder.empty())
        return 1;
    engine::AudioEngine::getInstance().setBackend(std::make_shared<engine::RecordingAudioBackend>());
    if (!Kelo::Sqlite::getInstance()->initDbIfNeeded()) {
        std::fprintf(stderr, "floor_load: no save database (scheme.plist not found?)\n");
        return 1;
    }
    Kelo::GameApplication().preloadPlist();

    std::vector<double> buildTimes, parseTimes, ratios;
    for (int round = 0; round <= rounds; ++round) {
        double build = 0, parse = 0;
        for (int floor = 1; floor <= floors; ++floor) {
            standOn(floor);
            build += microsecondsPerCall(buildsPerFloor, [&](int) { buildStage(floor); });
            parse += microsecondsPerCall(buildsPerFloor, [&](int) { parseTables(floor); });
        }
        if (round == 0)
            continue; // the first round fills the picture caches
        buildTimes.push_back(build);
        parseTimes.push_back(parse);
        ratios.push_back(build / parse);
    }
    engine::Director::getInstance()->reset();
    std::filesystem::remove_all(folder);

    std::printf("floor_load: building the stages of %d floors median %.0f us over %d rounds of %d builds each\n", floors,
                median(buildTimes), rounds, buildsPerFloor);
    std::printf("floor_load: parsing their table files once median %.0f us\n", median(parseTimes));
    std::printf("floor_load: ratio %.2f (goal <= 2)\n", median(ratios));
    return 0;
}
