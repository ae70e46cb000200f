#pragma once
// The menu and story scenes run headless through the director's main loop on the real
// content pack (this folder's data first), with a fresh save folder, recorded sounds and
// plug-ins, and every trace event kept. The design resolution is 320 x 480 unless a test
// asks for the tall one.

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "events/GameEventHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/LogSender.h"
#include "platform/OSHandler.h"

#include "engine/Application.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/MainThread.h"
#include "engine/PluginRegistry.h"
#include "engine/Random.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/RecordingPlugin.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TraceEvent {
    std::string kind;
    engine::ValueMap fields;
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vortalis-scenes-XXXXXX").string();
        folder = std::string(mkdtemp(pattern.data())) + "/";
        auto& files = engine::FileUtils::getInstance();
        files.setWritablePath(folder);
        files.setSearchPaths({VORTALIS_TEST_DATA_DIR, VORTALIS_ASSET_DIR});
        engine::AssetReport::reset();
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        engine::PluginRegistry::getInstance().clear();
        for (const char* name : {"AdsAid", "AdsAmoad", "AdsAdstir", "AdsIcon", "ShareIntent"})
            engine::PluginRegistry::getInstance().registerPlugin(name, std::make_shared<engine::RecordingPlugin>(name));
        engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
            events.push_back({kind, fields});
        });
        engine::MainThread::discardPending();
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio);
        Kelo::LogSender::setHost("");
        Kelo::DeviceInfo::setDesktopFacts("0f8e-42", 4.4f);
        engine::Random::seed(1);
        useDesignHeight(480);
    }

    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        Kelo::GameEventHandler::releaseEventInstance();
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::Trace::setSink(nullptr);
        engine::MainThread::discardPending();
        Kelo::OSHandler::getInstance()->setDelegate(nullptr);
        engine::PluginRegistry::getInstance().clear();
        Kelo::LogSender::setHost("");
        Kelo::DeviceInfo::setDesktopFacts("", 0.0f);
        engine::AutoreleasePool::current().drain();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The pictures are drawn at two pixels a point, as on the phones the layout is made for.
    void useDesignHeight(float height)
    {
        designHeight = height;
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("scenes");
        view->setFrameSize(640, height * 2);
        director->setOpenGLView(view);
        director->setContentScaleFactor(2.0f);
        director->setDesignResolutionSize(320, height, engine::ResolutionPolicy::EXACT_FIT);
    }

    // Creates the save data when needed (so the title sends no install log) and writes the player.
    // Forgets the running scene and the director's settings, as a new start of the game does.
    void restart()
    {
        engine::Director::getInstance()->reset();
        useDesignHeight(designHeight);
    }

    static void savePlayer(int currentStage, int completedStages = 0, int flags = 0, int gold = 0)
    {
        Kelo::Sqlite::getInstance()->initDbIfNeeded();
        Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        player.currentStage = currentStage;
        player.completedStages = completedStages;
        player.currentFlags = flags;
        player.gold = gold;
        Kelo::ModelPlayer::save(player);
    }

    // Starts `scene` at once and returns its layer.
    template <class Layer>
    Layer* open(engine::Scene* scene)
    {
        engine::Director::getInstance()->runWithScene(scene);
        return static_cast<Layer*>(scene->getChildren().front());
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    static void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds * 60.0))); }

    // The layer of the running scene when it is a T and no transition plays, else nullptr.
    template <class T>
    static T* running()
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }

    static engine::TransitionFade* runningFade()
    {
        return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    }

    // A touch at design points, delivered through the director like a finger.
    static void touch(engine::TouchPhase phase, engine::Vec2 point)
    {
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 pixel = director->convertToUI(point);
        director->queueTouches(phase, {{1, pixel.x, pixel.y}});
    }

    static void tap(engine::Vec2 point)
    {
        touch(engine::TouchPhase::BEGAN, point);
        touch(engine::TouchPhase::ENDED, point);
        step();
    }

    // The scenes entered, as "Name" or "Stage 7".
    std::vector<std::string> scenes() const
    {
        std::vector<std::string> names;
        for (const TraceEvent& event : events)
            if (event.kind == "scene") {
                const int floor = event.fields.at("floor").asInt();
                names.push_back(event.fields.at("name").asString() + (floor ? " " + std::to_string(floor) : ""));
            }
        return names;
    }

    // The arguments of every OS-bridge call named `call`, in order.
    std::vector<engine::ValueVector> osCalls(const std::string& call) const
    {
        std::vector<engine::ValueVector> calls;
        for (const TraceEvent& event : events)
            if (event.kind == "os" && event.fields.at("call").asString() == call)
                calls.push_back(event.fields.at("args").asValueVector());
        return calls;
    }

    std::vector<std::string> httpUrls() const
    {
        std::vector<std::string> urls;
        for (const TraceEvent& event : events)
            if (event.kind == "http")
                urls.push_back(event.fields.at("url").asString());
        return urls;
    }

    std::string folder;
    float designHeight = 480;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    std::vector<TraceEvent> events;
};
