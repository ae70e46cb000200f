// ModelPlayer::flag (the whole save path: building the record, the store's checks of its kept
// connection, the update) against the bare UPDATE on a connection of the bench's own, in the
// same run, on the same durable settings.

#include "BenchStats.h"
#include "ScratchGameFolder.h"

#include <sqlite3.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"

namespace {

// Each round times 200 writes of either kind, and the medians are taken over the nine round means.
constexpr int rounds = 9;
constexpr int writesPerRound = 200;

} // namespace

int main()
{
    const std::string folder = makeScratchGameFolder();
    if (folder.empty())
        return 1;

    Kelo::Sqlite& store = *Kelo::Sqlite::getInstance();
    store.initDbIfNeeded();
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    if (player.id <= 0) {
        std::fprintf(stderr, "player_flag: no player row (scheme.plist not found?)\n");
        return 1;
    }

    const std::string update = "UPDATE players SET name = ?, currentStage = ?, completedStages = ?, "
                               "currentFlags = ?, gold = ?, createdAt = ? WHERE id = ?";
    sqlite3* kept = store.db();

    std::vector<double> flagTimes;
    std::vector<double> keptTimes;
    for (int round = 0; round < rounds; ++round) {
        flagTimes.push_back(microsecondsPerCall(writesPerRound, [&](int i) { Kelo::ModelPlayer::flag(player, i % 32); }));
        keptTimes.push_back(microsecondsPerCall(writesPerRound, [&](int i) {
            store.updateTx(kept, update,
                           {player.name, player.currentStage, player.completedStages,
                            static_cast<int>(static_cast<unsigned>(player.currentFlags) | (1u << (i % 32))),
                            player.gold, player.createdAt, player.id});
        }));
    }
    sqlite3_close(kept);
    std::filesystem::remove_all(folder);

    const double flagMedian = median(flagTimes);
    const double keptMedian = median(keptTimes);
    std::printf("player_flag: flag (the whole save path) median %.1f us per write over %d rounds of %d\n", flagMedian,
                rounds, writesPerRound);
    std::printf("player_flag: same update on a bare connection median %.1f us per write\n", keptMedian);
    std::printf("player_flag: ratio %.3f (goal <= 1.2)\n", flagMedian / keptMedian);
    return 0;
}
