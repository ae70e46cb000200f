#pragma once
// A running scene on a freshly reset director, stepped frame by frame; checks
// that everything the test made is gone again when it ends.

#include "engine/engine.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

class EngineScene : public ::testing::Test {
protected:
    static constexpr const char* kDataDir = VORTALIS_TEST_DATA_DIR "/core";

    void SetUp() override
    {
        director()->reset();
        savedSearchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({kDataDir});
        baseline_ = engine::Ref::liveCount();
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
    }

    void TearDown() override
    {
        director()->reset();
        engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        EXPECT_EQ(engine::Ref::liveCount(), baseline_) << "objects outlived the scene";
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director()->mainLoop();
    }

    // A node of the given size in the running scene.
    engine::Node* addNode(const engine::Size& size = engine::Size(10, 10), engine::Node* parent = nullptr)
    {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        (parent ? parent : scene_)->addChild(node);
        return node;
    }

    engine::Scene* scene_ = nullptr;

private:
    std::size_t baseline_ = 0;
    std::vector<std::string> savedSearchPaths_;
};
