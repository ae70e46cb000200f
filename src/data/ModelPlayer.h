#pragma once
// Reads, creates and writes the player record, and tests, sets and clears its flags.
//
// Every caller reads the row with find(), changes its copy and writes the whole row back
// with save(), flag() or deflag(). Nothing is cached, except while a `ReadOnce` lives. A row
// that could not be read (the file locked past the busy timeout, or damaged) comes back with
// id 0, and save() never writes such a record, so a failed read cannot overwrite the real
// progress.
//
// Every value is brought into the range the game plays where the row is read, so an edited
// or damaged save can neither strand the player on a floor that does not exist nor make
// the floor and gold arithmetic overflow.

#include <functional>
#include <optional>
#include <string>

#include "data/PlayerStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelPlayer {
public:
    static constexpr const char* columnId = "id";
    static constexpr const char* columnName = "name";
    static constexpr const char* columnCurrentStage = "currentStage";
    static constexpr const char* columnCompletedStages = "completedStages";
    static constexpr const char* columnCurrentFlags = "currentFlags";
    static constexpr const char* columnGold = "gold";
    static constexpr const char* columnCreatedAt = "createdAt";

    static constexpr int lastFloor = 30;       // the top floor of the tower
    static constexpr int bossFloor = 31;       // the boss's floor, after the last one
    static constexpr int goldLimit = 99999999; // gold stays within plus and minus this

    static std::string tableName();                                           // "players"
    static engine::ValueMap scheme();                                         // column-type map in the table's column order
    static PlayerStruct modelize(const std::optional<engine::ValueMap>& row); // no row: id 0, all zero; values made playable
    static PlayerStruct playable(PlayerStruct player);                        // floors within 0 to bossFloor (a floor out of range resumes after the highest cleared), gold within goldLimit
    static int goldPlus(int gold, long long amount);                          // gold + amount without overflow, kept within goldLimit
    static PlayerStruct find();                                               // the first row, created first when missing
    static bool wasRead(const PlayerStruct& player);                          // false for the id-0 record of a failed read
    static bool createDefaultPlayer();                                        // inserts the all-zero row unless one exists; true when it did
    // Writes every column to the row with its id; false when nothing was written. A failed
    // save is never silent: each one is a "save-failed" trace {reason}, and the first of a
    // run of failures is a line on stderr and goes to the failure notice; the next save
    // tries again, and the first that lands ends the run.
    static bool save(const PlayerStruct& player);
    static bool isFailing(); // true from a failed save until one lands
    using FailureNotice = std::function<void(const std::string& reason)>;
    static void setFailureNotice(FailureNotice notice);                        // what shows a failed save to the player (the app installs it)
    static bool isFlaged(const PlayerStruct& player, int flag);                // true when bit flag (0-31) is set
    static void flag(const PlayerStruct& player, int flag);                    // sets bit flag and saves
    static void deflag(const PlayerStruct& player, int flag);                  // clears bit flag and saves
    static std::string createdAtUrlEncodedCString(const PlayerStruct& player); // "2014%2F03%2F01+09:05:03"

    // For work done in one go that reads the record many times (building a floor's stage):
    // while one lives, find() reads the row once and then answers with the record as last
    // read or saved. A read or save that fails is not held, so the next find() reads the
    // file again as it would without one. Scopes may nest; the outermost one ends the hold.
    class ReadOnce {
    public:
        ReadOnce();
        ~ReadOnce();
        ReadOnce(const ReadOnce&) = delete;
        ReadOnce& operator=(const ReadOnce&) = delete;
    };

private:
    static std::optional<engine::ValueMap> firstRow();
    static void trace(const PlayerStruct& player);
    static bool saveFailed(const std::string& reason); // reports the failure; false
};

} // namespace Kelo
