#pragma once
// A queue under test: a bare floor script whose branch answers are set per test, wired to
// a recording stage, with both class-wide sequences emptied before and after each test.

#include "RecordingStage.h"

#include "engine/Ref.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"

#include <gtest/gtest.h>

#include <functional>

class BareScript : public Kelo::GameEventStageAbstract {
public:
    std::function<void(int)> branchAnswer; // appends the branch of a choice

    bool init() override { return true; }
    void load() override {}
    void launch(int) override {}
    void launchItemDetail(int) override {}
    void launchHint() override {}
    void launchBranchEvent(int branchId) override
    {
        if (branchAnswer) {
            branchAnswer(branchId);
        }
        executeBranchIfAny();
    }
};

class QueueFixture : public ::testing::Test {
protected:
    using Queue = Kelo::GameEventStageAbstract;

    void SetUp() override
    {
        Kelo::GameEventHandler::clearEventSequence();
        script = engine::createAutoreleased<BareScript>();
        script->delegate = &stage;
    }

    void TearDown() override
    {
        Kelo::GameEventHandler::clearEventSequence();
        script.reset();
        engine::AutoreleasePool::current().drain();
    }

    // The commands the stage saw since the last call, then forgets them.
    std::vector<std::string> takeCommands()
    {
        auto seen = stage.commands();
        stage.calls.clear();
        return seen;
    }

    RecordingStage stage;
    engine::RefPtr<BareScript> script;
};
