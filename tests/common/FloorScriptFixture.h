#pragma once
// One floor script under test, played against a recording stage. Each test gets:
// - a save database in a fresh folder, made by the data layer from content/data/scheme.plist
//   exactly as the game makes it on a first start;
// - the script: `FloorScriptFixture<GameEventStage11>` creates that class before each test,
//   `FloorScriptFixture<>` waits for `enterFloor(n)`, which takes floor n's script from the
//   catalogue the game uses;
// - the achievements the script submits, the random generator seeded the same way every time,
//   and both event sequences emptied before and after the test;
// - a player that answers every overlay and wait at once (play, tap, choose) and sets or reads
//   the saved progress flags (setFlags, flagged).

#include "common/AchievementTrace.h"
#include "events/RecordingStage.h"

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Trace.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "events/GameEventStageCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using Strings = std::vector<std::string>;

// Whether a played event's commands include `command`.
inline bool contains(const Strings& commands, const std::string& command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// How many of a played event's commands start with `prefix`.
inline long countOf(const Strings& commands, const std::string& prefix)
{
    return std::count_if(commands.begin(), commands.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

template <class Script = Kelo::GameEventStageAbstract>
class FloorScriptFixture : public ::testing::Test {
protected:
    using Queue = Kelo::GameEventStageAbstract;
    using ModelPlayer = Kelo::ModelPlayer;

    static constexpr int hero = 7;

    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-floors-XXXXXX";
        folder = mkdtemp(pattern);
        auto& files = engine::FileUtils::getInstance();
        files.setWritablePath(folder);
        files.setSearchPaths({VORTALIS_SOURCE_DIR "/content/data"});
        ASSERT_TRUE(Kelo::Sqlite::getInstance()->initDbIfNeeded()) << "a fresh folder gets a new save";
        Kelo::GameEventHandler::clearEventSequence();
        stage.heroId = hero;
        engine::Random::seed(1);
        recordAchievements(achievements);
        if constexpr (!std::is_same_v<Script, Queue>) {
            script = Script::create();
            script->delegate = &stage;
        }
    }

    void TearDown() override
    {
        engine::Trace::setSink(nullptr);
        Kelo::GameEventHandler::clearEventSequence();
        script.reset();
        engine::AutoreleasePool::current().drain();
        std::filesystem::remove_all(folder);
    }

    // Floor `floor`'s script, as the game picks it by number.
    void enterFloor(int floor)
    {
        static_assert(std::is_same_v<Script, Queue>, "a fixture of one script class already holds its floor");
        script = Kelo::GameEventStageCatalog::create(floor);
        ASSERT_NE(script, nullptr);
        script->delegate = &stage;
    }

    // Exactly these progress flags set in the save, all others clear.
    static void setFlags(const std::vector<int>& flags)
    {
        Kelo::PlayerStruct player = ModelPlayer::find();
        player.currentFlags = 0;
        ModelPlayer::save(player);
        for (int flag : flags) {
            ModelPlayer::flag(ModelPlayer::find(), flag);
        }
    }

    static bool flagged(int flag) { return ModelPlayer::isFlaged(ModelPlayer::find(), flag); }

    // Runs a handler and plays its event to the end; the commands the stage saw, without the
    // wait state that opens a handler.
    Strings play(const std::function<void()>& start)
    {
        stage.calls.clear();
        start();
        finish();
        Strings seen = stage.commands();
        if (!seen.empty() && seen.front() == "enterWaitState") {
            seen.erase(seen.begin());
        }
        return seen;
    }

    // A tap on the object of `eventId` with `item` selected, made while no event runs (an
    // event that left the floor is abandoned with its scene).
    Strings tap(int eventId, int item = 0)
    {
        Kelo::GameEventHandler::clearEventSequence();
        stage.selectedItem = item;
        return play([&] { script->launch(eventId); });
    }

    // A choice made in the overlay that `open` pushes: the overlay's command is the running
    // main command, then the player picks `branchId` (an overlay that closed first).
    Strings choose(const std::function<void()>& open, int branchId)
    {
        Kelo::GameEventHandler::clearEventSequence();
        open();
        script->executeSequence();
        return play([&] { script->launchBranchEvent(branchId); });
    }

    // Answers every waiting command at once until the event gives control back or leaves.
    void finish()
    {
        for (int step = 0; step < 200 && !ended(); ++step) {
            script->launchNextEventOrFinish();
        }
    }

    bool ended() const
    {
        const auto seen = stage.commands();
        return seen.empty() || seen.back() == "enterActiveState" || seen.back() == "enterNextStage";
    }

    // Every message a hint can give over many draws (the messages after the opening).
    std::vector<int> hintMessages(int draws, const Strings& opening)
    {
        std::vector<int> seen;
        for (int draw = 0; draw < draws; ++draw) {
            Strings commands = play([&] { script->launchHint(); });
            for (std::size_t i = opening.size(); i + 2 < commands.size(); ++i) {
                const int id = std::stoi(commands[i].substr(std::string("showMessage ").size()));
                if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
                    seen.push_back(id);
                }
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    std::string folder;
    RecordingStage stage;
    engine::RefPtr<Script> script;
    Strings achievements;
};
