#pragma once
// Overlay modules on a running headless scene, driven through the director's main loop
// with touches queued in frame pixels, reporting to a recording floor script. Tables and
// pictures come from this folder's fixtures; the gimmicks' frames are registered on a
// size-only texture (40 × 40 buttons, dials and panels, 30 × 30 pieces, 20 × 20 lamps) so that tests can
// tell which frame a sprite shows. The wall clock is simulated and moves with the steps.

#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "events/GameEventHandler.h"
#include "events/GameEventModuleDelegate.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Records what the modules report: "branch 7", "next", "title".
class ReportingScript : public Kelo::GameEventModuleDelegate {
public:
    std::vector<std::string> reports;
    int selectedItem = 0;
    std::function<void(int)> onBranch; // runs inside launchBranchEvent

    void launch(int) override {}
    void launchBranchEvent(int id) override
    {
        reports.push_back("branch " + std::to_string(id));
        if (onBranch)
            onBranch(id);
    }
    void launchTitleTransition() override { reports.push_back("title"); }
    void launchNextEventOrFinish() override { reports.push_back("next"); }
    int getSelectedItemId() override { return selectedItem; }
    std::vector<int> getItemIds() override { return {}; }
    int getNextEventType() override { return 0; }
};

class OverlayFixture : public ::testing::Test {
protected:
    // Where every overlay hangs in these tests: under a 50-point header.
    static constexpr float pictureX = 160;
    static constexpr float pictureTop = 430;

    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR});
        engine::AssetReport::reset();
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio);
        setDate(2014, 1, 31);
        Kelo::GameEventHandler::clearEventSequence();
        registerFrames();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene.get());
    }

    void TearDown() override
    {
        Kelo::GameEventHandler::clearEventSequence();
        engine::AudioEngine::getInstance().setBackend(nullptr);
        scene.reset();
        engine::Director::getInstance()->reset();
        engine::Clock::getInstance().setReal();
        engine::AutoreleasePool::current().drain();
    }

    // The local date the clock shows, at noon.
    static void setDate(int year, int month, int day)
    {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = 12;
        local.tm_isdst = -1;
        engine::Clock::getInstance().setSimulated(std::mktime(&local));
    }

    // A module of the scene, as the stage holds it.
    template <class Module>
    engine::RefPtr<Module> add(ReportingScript& reportTo)
    {
        engine::RefPtr<Module> module(Module::create());
        module->delegate = &reportTo;
        scene->addChild(module.get());
        return module;
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    // Fingers at design points, handed out at the start of the next step.
    static void touch(engine::TouchPhase phase, const std::vector<std::pair<int, engine::Vec2>>& fingers)
    {
        engine::Director* director = engine::Director::getInstance();
        std::vector<engine::TouchPoint> points;
        for (const auto& [id, point] : fingers) {
            const engine::Vec2 pixel = director->convertToUI(point);
            points.push_back({id, pixel.x, pixel.y});
        }
        director->queueTouches(phase, points);
    }

    // One finger down and up again, in one step.
    static void tap(engine::Vec2 point)
    {
        touch(engine::TouchPhase::BEGAN, {{1, point}});
        touch(engine::TouchPhase::ENDED, {{1, point}});
        step();
    }

    // A point of a picture hanging from (pictureX, pictureTop), in picture pixels with y down.
    static engine::Vec2 onPicture(float x, float y, float pictureWidth)
    {
        return engine::Vec2(pictureX - pictureWidth * 0.5f + x, pictureTop - y);
    }

    static engine::Vec2 centreOf(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }

    // The name of the registered frame a sprite shows, "" for none of them.
    std::string shownFrame(const engine::Node* node) const
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        for (const auto& [name, frame] : frames)
            if (sprite && sprite->isFrameDisplayed(frame))
                return name;
        return "";
    }

    int effectsPlayed(const std::string& file) const
    {
        int count = 0;
        for (const auto& call : audio->calls())
            count += call.op == "playEffect" && call.file == file;
        return count;
    }

    int preloads(const std::string& file) const
    {
        int count = 0;
        for (const auto& call : audio->calls())
            count += call.op == "preloadEffect" && call.file == file;
        return count;
    }

    engine::RefPtr<engine::Scene> scene;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    ReportingScript script;
    std::map<std::string, engine::SpriteFrame*> frames;

private:
    void registerFrames()
    {
        texture = engine::Texture2D::createWithSize("fixture_gimmicks.png", 16384, 40);
        float x = 0;
        auto add = [&](const std::string& name, float side) {
            auto* frame = engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(x, 0, side, side));
            x += 40;
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
            frames[name] = frame;
        };
        auto name = [](int a, int b, const std::string& rest) {
            return "gimic_" + std::to_string(a) + "_" + std::to_string(b) + rest;
        };
        for (int gimic : {1, 2, 3, 7})
            for (int button : {1, 2, 3, 4, 7}) {
                add(name(gimic, button, "_off.png"), 40);
                add(name(gimic, button, "_on.png"), 40);
            }
        for (int gimic : {1, 2, 3, 7}) {
            for (int button : {0, 1, 2, 3, 4, 7})
                add("gimic_" + std::to_string(gimic) + "_lamp_" + std::to_string(button) + ".png", 20);
            add("gimic_" + std::to_string(gimic) + "_lamp_lit.png", 20);
        }
        for (int gimic : {2, 5, 7})
            for (int dial = 1; dial <= 4; ++dial)
                for (int face = 0; face < 10; ++face)
                    add(name(gimic, dial, "_" + std::to_string(face) + ".png"), 40);
        for (int piece = 1; piece <= 5; ++piece)
            add("gimic_9_" + std::to_string(piece) + ".png", 30);
    }

    engine::RefPtr<engine::Texture2D> texture;
};
