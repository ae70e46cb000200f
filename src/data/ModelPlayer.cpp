#include "data/ModelPlayer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "data/Sqlite.h"
#include "data/TableFile.h"
#include "engine/Clock.h"
#include "engine/Trace.h"

namespace Kelo {

namespace {

constexpr const char* createdAtFormat = "%Y/%m/%d %H:%M:%S";

bool& failing()
{
    static bool failed = false;
    return failed;
}

ModelPlayer::FailureNotice& failureNotice()
{
    static ModelPlayer::FailureNotice notice;
    return notice;
}

// The record held while a ReadOnce lives, and how many live.
struct Held {
    int scopes = 0;
    std::optional<PlayerStruct> player;
};

Held& held()
{
    static Held record;
    return record;
}

// The bit of flag n; flags outside 0-31 have none.
unsigned flagBit(int flag)
{
    return flag >= 0 && flag < 32 ? 1u << flag : 0u;
}

} // namespace

std::string ModelPlayer::tableName()
{
    return "players";
}

engine::ValueMap ModelPlayer::scheme()
{
    return {
        {columnId, Sqlite::columnTypeInteger},
        {columnName, Sqlite::columnTypeText},
        {columnCurrentStage, Sqlite::columnTypeInteger},
        {columnCompletedStages, Sqlite::columnTypeInteger},
        {columnCurrentFlags, Sqlite::columnTypeInteger},
        {columnGold, Sqlite::columnTypeInteger},
        {columnCreatedAt, Sqlite::columnTypeText},
    };
}

PlayerStruct ModelPlayer::modelize(const std::optional<engine::ValueMap>& row)
{
    PlayerStruct player;
    if (!row)
        return player;
    player.id = TableFile::integer(*row, columnId);
    player.name = TableFile::text(*row, columnName);
    player.currentStage = TableFile::integer(*row, columnCurrentStage);
    player.completedStages = TableFile::integer(*row, columnCompletedStages);
    player.currentFlags = TableFile::integer(*row, columnCurrentFlags);
    player.gold = TableFile::integer(*row, columnGold);
    player.createdAt = TableFile::text(*row, columnCreatedAt);
    return playable(player);
}

PlayerStruct ModelPlayer::playable(PlayerStruct player)
{
    const PlayerStruct read = player;
    player.completedStages = std::clamp(player.completedStages, 0, bossFloor);
    // A saved floor the game does not have would open a stage without a map and no way
    // on: it resumes on the floor after the highest one cleared, or on floor 1.
    if (player.currentStage < 0 || player.currentStage > bossFloor)
        player.currentStage = player.completedStages >= 1 ? std::min(player.completedStages + 1, lastFloor) : 1;
    player.gold = std::clamp(player.gold, -goldLimit, goldLimit);
    static bool reported = false;
    if (!reported && (read.completedStages != player.completedStages || read.currentStage != player.currentStage ||
                      read.gold != player.gold)) {
        reported = true;
        std::fprintf(stderr,
                     "vortalis: the save held values the game does not have (floor %d, highest cleared %d, gold %d); "
                     "playing on floor %d, highest cleared %d, gold %d\n",
                     read.currentStage, read.completedStages, read.gold, player.currentStage, player.completedStages,
                     player.gold);
    }
    return player;
}

int ModelPlayer::goldPlus(int gold, long long amount)
{
    return static_cast<int>(std::clamp(static_cast<long long>(gold) + amount, static_cast<long long>(-goldLimit),
                                       static_cast<long long>(goldLimit)));
}

// The texts and the column map are made once: the row is read many times a floor.
std::optional<engine::ValueMap> ModelPlayer::firstRow()
{
    static const std::string query = "SELECT * FROM " + tableName() + " LIMIT 1";
    static const engine::ValueMap columns = scheme();
    return Sqlite::getInstance()->selectFirst(query, columns);
}

// A missing row would leave id 0, and every later save would update nothing: the
// progress would be lost without a sign. So the default row is made first. A row that is
// there but cannot be read stays unread: making a new one would hide the real progress.
PlayerStruct ModelPlayer::find()
{
    Held& hold = held();
    if (hold.player)
        return *hold.player;
    std::optional<engine::ValueMap> row = firstRow();
    if (!row) {
        createDefaultPlayer();
        row = firstRow();
    }
    PlayerStruct player = modelize(row);
    if (hold.scopes > 0 && wasRead(player))
        hold.player = player;
    return player;
}

ModelPlayer::ReadOnce::ReadOnce()
{
    ++held().scopes;
}

ModelPlayer::ReadOnce::~ReadOnce()
{
    Held& hold = held();
    if (--hold.scopes == 0)
        hold.player.reset();
}

bool ModelPlayer::wasRead(const PlayerStruct& player)
{
    return player.id > 0;
}

// One statement that inserts only into an empty table, so two copies of the game starting
// on one fresh folder make one row between them, and each knows whether it was the one.
bool ModelPlayer::createDefaultPlayer()
{
    const std::tm local = engine::Clock::getInstance().localNow();
    // Room for any year a clock can show: a five-digit year would not fit in 20 bytes, and
    // strftime leaves the text undefined rather than cut short.
    char createdAt[32] = {};
    std::strftime(createdAt, sizeof createdAt, createdAtFormat, &local);

    const std::string statement = "INSERT INTO " + tableName() + " (" + columnName + ", " + columnCurrentStage + ", " +
                                  columnCompletedStages + ", " + columnCurrentFlags + ", " + columnGold + ", " +
                                  columnCreatedAt + ") SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM " +
                                  tableName() + ")";
    int inserted = 0;
    if (!Sqlite::getInstance()->update(statement, {"", 0, 0, 0, 0, createdAt}, &inserted).empty() || inserted == 0)
        return false;
    if (engine::Trace::enabled())
        trace(modelize(firstRow()));
    return true;
}

bool ModelPlayer::save(const PlayerStruct& player)
{
    // Whatever this save does, the file is what the next read must answer from.
    Held& hold = held();
    hold.player.reset();
    if (!wasRead(player)) {
        const std::string why = Sqlite::getInstance()->openProblem();
        return saveFailed("the save could not be read" + (why.empty() ? std::string() : " (" + why + ")") +
                          ", so it is not written over");
    }
    static const std::string statement = "UPDATE " + tableName() + " SET " + columnName + " = ?, " +
                                         columnCurrentStage + " = ?, " + columnCompletedStages + " = ?, " +
                                         columnCurrentFlags + " = ?, " + columnGold + " = ?, " + columnCreatedAt +
                                         " = ? WHERE id = ?";
    int changed = 0;
    const std::string error = Sqlite::getInstance()->update(
        statement,
        {player.name, player.currentStage, player.completedStages, player.currentFlags, player.gold, player.createdAt,
         player.id},
        &changed);
    if (!error.empty())
        return saveFailed(error);
    if (changed == 0)
        return saveFailed("the saved player is no longer in the save");
    failing() = false;
    if (hold.scopes > 0)
        hold.player = playable(player);
    trace(player);
    return true;
}

bool ModelPlayer::isFlaged(const PlayerStruct& player, int flag)
{
    const unsigned bit = flagBit(flag);
    return bit != 0 && (static_cast<unsigned>(player.currentFlags) & bit) == bit;
}

void ModelPlayer::flag(const PlayerStruct& player, int flag)
{
    PlayerStruct flagged = player;
    flagged.currentFlags = static_cast<int>(static_cast<unsigned>(player.currentFlags) | flagBit(flag));
    save(flagged);
}

void ModelPlayer::deflag(const PlayerStruct& player, int flag)
{
    PlayerStruct deflagged = player;
    deflagged.currentFlags = static_cast<int>(static_cast<unsigned>(player.currentFlags) & ~flagBit(flag));
    save(deflagged);
}

std::string ModelPlayer::createdAtUrlEncodedCString(const PlayerStruct& player)
{
    const std::string& createdAt = player.createdAt;
    const std::size_t space = createdAt.find(' ');
    const std::string date = createdAt.substr(0, space);
    const std::string time = space == std::string::npos ? std::string() : createdAt.substr(space + 1);

    const std::size_t firstSlash = date.find('/');
    const std::size_t secondSlash = firstSlash == std::string::npos ? std::string::npos : date.find('/', firstSlash + 1);
    const std::string year = date.substr(0, firstSlash);
    const std::string month = firstSlash == std::string::npos ? std::string()
                                                              : date.substr(firstSlash + 1, secondSlash - firstSlash - 1);
    const std::string day = secondSlash == std::string::npos ? std::string() : date.substr(secondSlash + 1);
    return year + "%2F" + month + "%2F" + day + "+" + time;
}

bool ModelPlayer::isFailing()
{
    return failing();
}

void ModelPlayer::setFailureNotice(FailureNotice notice)
{
    failureNotice() = std::move(notice);
}

bool ModelPlayer::saveFailed(const std::string& reason)
{
    if (engine::Trace::enabled())
        engine::Trace::emit("save-failed", {{"reason", reason}});
    // Once per run of failures: every change of progress tries again while the store stays
    // unwritable, and the player needs to hear it once.
    if (failing())
        return false;
    failing() = true;
    std::fprintf(stderr, "vortalis: the game could not be saved: %s (%s)\n", reason.c_str(),
                 Sqlite::getInstance()->dbPath().c_str());
    if (failureNotice())
        failureNotice()(reason);
    return false;
}

// The runner shows every write of the row.
void ModelPlayer::trace(const PlayerStruct& player)
{
    if (!engine::Trace::enabled())
        return;
    const engine::ValueMap row{
        {columnId, player.id},
        {columnName, player.name},
        {columnCurrentStage, player.currentStage},
        {columnCompletedStages, player.completedStages},
        {columnCurrentFlags, player.currentFlags},
        {columnGold, player.gold},
        {columnCreatedAt, player.createdAt},
    };
    engine::Trace::emit("save", {{"player", row}});
}

} // namespace Kelo
