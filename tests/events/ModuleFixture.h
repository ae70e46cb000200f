#pragma once
// Modules on a running headless scene, driven step by step through the director's main
// loop, reporting to a recording floor script. Sounds go to a recording backend; assets
// and messages come from this folder's fixtures.

#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "events/GameEventModuleDelegate.h"

#include <gtest/gtest.h>

#include <memory>

class RecordingScript : public Kelo::GameEventModuleDelegate {
public:
    int nextEventType = 0; // what getNextEventType() answers
    int advances = 0;      // launchNextEventOrFinish() calls

    void launch(int) override {}
    void launchBranchEvent(int) override {}
    void launchTitleTransition() override {}
    void launchNextEventOrFinish() override { ++advances; }
    int getSelectedItemId() override { return 0; }
    std::vector<int> getItemIds() override { return {}; }
    int getNextEventType() override { return nextEventType; }
};

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR});
        engine::AssetReport::reset();
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene.get());
    }

    void TearDown() override
    {
        engine::AudioEngine::getInstance().setBackend(nullptr);
        scene.reset();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
    }

    // Advances the game by whole 1/60 s steps.
    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->mainLoop();
        }
    }

    int blips() const
    {
        int count = 0;
        for (const auto& call : audio->calls()) {
            count += call.op == "playEffect" && call.file == "se_message.mp3";
        }
        return count;
    }

    engine::RefPtr<engine::Scene> scene;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    RecordingScript script;
};
