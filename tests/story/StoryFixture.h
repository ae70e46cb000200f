#pragma once
// The story scenes run headless through the director's main loop on the real content pack,
// with a fresh save database, recorded sounds and a trace of every scene and message.

#include "app/SceneAbstract.h"
#include "data/Sqlite.h"
#include "stage/SpriteCacheCenter.h"

#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class StoryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vortalis-story-XXXXXX").string();
        folder = std::string(mkdtemp(pattern.data())) + "/";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(folder);
        files.setSearchPaths(searchPaths());
        engine::AssetReport::reset();
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio);
        engine::AudioEngine::getInstance().setBackgroundMusicVolume(0.5f);
        engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
            if (kind == "scene")
                scenes.push_back(fields.at("name").asString());
            if (kind == "message")
                messages.push_back(fields.at("id").asInt());
            if (kind == "os")
                osCalls.push_back(fields.at("call").asString());
            if (kind == "save")
                ++saves;
            if (kind == "missing-asset")
                missing.push_back(fields.at("name").asString());
        });
        layout(designHeight());
        Kelo::SpriteCacheCenter::getInstance()->registerPlist("object_images.plist");
        Kelo::SpriteCacheCenter::getInstance()->registerPlist("item_images.plist");
    }

    void TearDown() override
    {
        engine::Trace::setSink(nullptr);
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::AutoreleasePool::current().drain();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    virtual std::vector<std::string> searchPaths() const { return {VORTALIS_ASSET_DIR}; }
    virtual float designHeight() const { return 480.0f; }

    // The frame of a phone whose design resolution has `height` points (480 or 568).
    static void layout(float height)
    {
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("story");
        view->setFrameSize(640.0f, height * 2.0f);
        director->setOpenGLView(view);
        director->setContentScaleFactor(2.0f);
        director->setDesignResolutionSize(320.0f, height, engine::ResolutionPolicy::SHOW_ALL);
    }

    // Runs a new scene at once and lets it enter.
    template <class Layer>
    Layer* start(engine::Scene* scene)
    {
        engine::Director::getInstance()->runWithScene(scene);
        step();
        return current<Layer>();
    }

    // The layer of the scene on screen (the incoming one during a transition), if it is a Layer.
    template <class Layer>
    static Layer* current()
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
            scene = transition->getInScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<Layer*>(scene->getChildren().front());
    }

    static bool inTransition()
    {
        return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    static void seconds(float s) { step(static_cast<int>(s * 60.0f + 0.5f)); }

    // Steps until `done` holds; false when it did not within `limit` simulated seconds.
    static bool stepUntil(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    // A tap at a design point, delivered through the director like a finger.
    static void tap(engine::Vec2 point)
    {
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 pixel = director->convertToUI(point);
        director->queueTouches(engine::TouchPhase::BEGAN, {{1, pixel.x, pixel.y}});
        director->queueTouches(engine::TouchPhase::ENDED, {{1, pixel.x, pixel.y}});
        step();
    }

    // A tap in the middle of the field, away from every button.
    static void tapField() { tap(engine::Vec2(200.0f, 300.0f)); }

    std::string lastScene() const { return scenes.empty() ? "" : scenes.back(); }

    int effects(const std::string& file) const
    {
        int count = 0;
        for (const engine::AudioCall& call : audio->calls())
            count += call.op == "playEffect" && call.file == file;
        return count;
    }

    bool called(const std::string& op, const std::string& file = "") const
    {
        for (const engine::AudioCall& call : audio->calls())
            if (call.op == op && (file.empty() || call.file == file))
                return true;
        return false;
    }

    std::string folder;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    std::vector<std::string> scenes;
    std::vector<int> messages;
    std::vector<std::string> missing;
    std::vector<std::string> osCalls;
    int saves = 0;
};
