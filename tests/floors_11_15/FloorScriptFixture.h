#pragma once
// One floor script against a recording stage and a real save database in a fresh folder.
// play() stands in for every module and timer: each waiting command is answered at once.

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

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

template <class Script>
class FloorScriptFixture : public ::testing::Test {
protected:
    using Queue = Kelo::GameEventStageAbstract;
    using ModelPlayer = Kelo::ModelPlayer;

    static constexpr int hero = 7;

    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-floors-XXXXXX";
        folder = mkdtemp(pattern);
        engine::FileUtils::getInstance().setWritablePath(folder);
        Kelo::Sqlite::getInstance()->update(
            "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT, currentStage INTEGER, completedStages INTEGER, "
            "currentFlags INTEGER, gold INTEGER, createdAt TEXT)");
        ModelPlayer::createDefaultPlayer();
        Kelo::GameEventHandler::clearEventSequence();
        script = Script::create();
        script->delegate = &stage;
        stage.heroId = hero;
        engine::Random::seed(1);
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

    // Exactly these flags set, all others clear.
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

    // A choice made in the overlay that `open` pushes: the overlay's command is the running
    // main command, then the player picks `branchId` (an overlay that closed first).
    Strings choose(const std::function<void()>& open, int branchId)
    {
        Kelo::GameEventHandler::clearEventSequence();
        open();
        script->executeSequence();
        return play([&] { script->launchBranchEvent(branchId); });
    }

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
