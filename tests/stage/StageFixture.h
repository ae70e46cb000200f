#pragma once
// A floor built from this folder's fixture map and object table (floor 1), run headless
// through the director's main loop, with a fresh save database and recorded sounds. The
// frames of the people and things are registered on a size-only texture so that tests can
// tell which frame a sprite shows.

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "events/GameEventHandler.h"
#include "stage/Instruction.h"
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vortalis-stage-XXXXXX").string();
        folder = std::string(mkdtemp(pattern.data())) + "/";
        auto& files = engine::FileUtils::getInstance();
        files.setWritablePath(folder);
        files.setSearchPaths({VORTALIS_SOURCE_DIR "/content/data", VORTALIS_TEST_DATA_DIR});
        ASSERT_TRUE(Kelo::Sqlite::getInstance()->initDbIfNeeded());
        engine::AssetReport::reset();
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio);
        registerFrames();
    }

    void TearDown() override
    {
        stage = nullptr;
        engine::Director::getInstance()->reset();
        Kelo::GameEventHandler::releaseEventInstance();
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::AutoreleasePool::current().drain();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Saves a player on `floor` with the given flags, so that the floor is resumed.
    static void savePlayer(int floor, int flags, int gold = 0, int completed = 0)
    {
        Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        player.currentStage = floor;
        player.currentFlags = flags;
        player.gold = gold;
        player.completedStages = completed;
        Kelo::ModelPlayer::save(player);
    }

    // Opens the floor and lets its opening settle; a how-to-play card shown on a fresh
    // floor 1 is closed again.
    void open(unsigned int floor = 1)
    {
        engine::Scene* scene = Stage::createScene(floor);
        stage = static_cast<Stage*>(scene->getChildren().front());
        engine::Director::getInstance()->runWithScene(scene);
        step(2);
        for (engine::Node* child : stage->getChildren())
            if (auto* card = dynamic_cast<Kelo::Instruction*>(child)) {
                card->dismiss(nullptr);
                break;
            }
        step(2);
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop();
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

    // A tap in the middle of a grid cell.
    static void tapCell(int column, int row)
    {
        tap(Stage::cellPosition(engine::Vec2(static_cast<float>(column), static_cast<float>(row))) + engine::Vec2(16, 16));
    }

    static int terrainAt(int column, int row) { return Stage::terrain[static_cast<std::size_t>(column + row * 10)]; }

    // The name of the registered frame a sprite shows, "" for none of them.
    std::string shownFrame(const engine::Sprite* sprite) const
    {
        for (const auto& [name, frame] : frames)
            if (sprite->isFrameDisplayed(frame))
                return name;
        return "";
    }

    // The director's reset forgets the frames; tests that reset in the middle register them again.
    void registerAgain()
    {
        frames.clear();
        registerFrames();
    }

    Stage* stage = nullptr;
    std::string folder;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    std::map<std::string, engine::SpriteFrame*> frames;

private:
    // People 0 and 9 in four directions and three poses; things 1 to 8 with 16 frames.
    void registerFrames()
    {
        texture = engine::Texture2D::createWithSize("fixture_objects.png", 8192, 32);
        float x = 0;
        auto add = [&](const std::string& name) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(x, 0, 32, 32));
            x += 32;
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
            frames[name] = frame;
        };
        for (int person : {0, 9})
            for (int direction = 1; direction <= 4; ++direction)
                for (int pose = 1; pose <= 3; ++pose)
                    add("object_" + std::to_string(person) + "_" + std::to_string(direction) + "_" + std::to_string(pose) + ".png");
        for (int thing = 1; thing <= 8; ++thing)
            for (int frame = 1; frame <= 16; ++frame)
                add("object_" + std::to_string(thing) + "_" + std::to_string(frame) + ".png");
    }

    engine::RefPtr<engine::Texture2D> texture;
};
