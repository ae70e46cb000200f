#pragma once
// A floor script under test: a recording stage, a fresh save database, the achievements
// the script submits, and a player that taps through every overlay until the event ends.

#include "common/AchievementTrace.h"
#include "events/RecordingStage.h"

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Trace.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "events/stages/GameEventStageCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

class FloorFixture : public ::testing::Test {
protected:
    static constexpr int hero = 7;

    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-floors-XXXXXX";
        folder = mkdtemp(pattern);
        engine::FileUtils::getInstance().setWritablePath(folder);
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_SOURCE_DIR "/content/data"});
        Kelo::Sqlite::getInstance()->initDbIfNeeded();
        Kelo::GameEventHandler::clearEventSequence();
        stage.heroId = hero;
        recordAchievements(achievements);
    }

    void TearDown() override
    {
        engine::Trace::setSink(nullptr);
        Kelo::GameEventHandler::clearEventSequence();
        script.reset();
        engine::AutoreleasePool::current().drain();
        std::filesystem::remove_all(folder);
    }

    void enterFloor(int floor)
    {
        script = Kelo::GameEventStageCatalog::create(floor);
        ASSERT_NE(script, nullptr);
        script->delegate = &stage;
    }

    // The progress flags of the saved record become exactly `flags`.
    static void setFlags(const std::vector<int>& flags)
    {
        Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        player.currentFlags = 0;
        Kelo::ModelPlayer::save(player);
        for (int flag : flags) {
            Kelo::ModelPlayer::flag(Kelo::ModelPlayer::find(), flag);
        }
    }

    static bool flagged(int flag) { return Kelo::ModelPlayer::isFlaged(Kelo::ModelPlayer::find(), flag); }

    // Runs a handler and answers every overlay and wait at once until the event ends; the
    // commands the stage saw, without the wait state the handler starts with.
    Strings play(const std::function<void()>& handler)
    {
        stage.calls.clear();
        handler();
        for (int step = 0; step < 200 && !ended(); ++step) {
            script->launchNextEventOrFinish();
        }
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

    static bool contains(const Strings& commands, const std::string& command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    std::string folder;
    RecordingStage stage;
    engine::RefPtr<Kelo::GameEventStageAbstract> script;
    Strings achievements;

private:
    bool ended() const
    {
        const auto seen = stage.commands();
        return seen.empty() || seen.back() == "enterActiveState" || seen.back() == "enterNextStage";
    }
};
