/*
 * Checks how the sprite cache finds frames by name and how it creates and keeps batch nodes. The
 * cache is one object for the whole process and no test empties it, so what one test registers
 * stays for the next. The tests that create nodes therefore use different pictures, and they drain
 * the autorelease pool to see which references the cache itself holds.
 */
#include "stage/SpriteCacheCenter.h"

#include "engine/FileUtils.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/String.h"

#include <gtest/gtest.h>

using Kelo::SpriteCacheCenter;

class SpriteCacheCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR}); }

    SpriteCacheCenter* cache = SpriteCacheCenter::getInstance();
};

TEST_F(SpriteCacheCenterTest, FramesAreFoundOnlyAfterTheirSheetIsRegistered)
{
    // This holds only while nothing in the process has registered the sheet yet.
    EXPECT_EQ(cache->getSpriteFrameWithName("object_7_1.png"), nullptr);

    cache->registerPlist("sheet.plist");

    EXPECT_NE(cache->getSpriteFrameWithName("object_7_1.png"), nullptr);
    // A name given as std::string and one given as engine::String lead to the same frame object.
    EXPECT_EQ(cache->getSpriteFrameWithName(std::string("object_7_2.png")),
              cache->getSpriteFrameWithName(engine::String::create("object_7_2.png")));
    EXPECT_EQ(cache->getSpriteFrameWithName("object_7_3.png"), nullptr);
}

TEST_F(SpriteCacheCenterTest, GetOrCreateMakesOneNodeAndKeepsItAlive)
{
    const std::size_t before = engine::Ref::liveCount();
    engine::SpriteBatchNode* first = cache->getOrCreateSpriteBatchNodeWithName("tile.png");
    engine::SpriteBatchNode* again = cache->getOrCreateSpriteBatchNodeWithName(std::string("tile.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->getCapacity(), 29u);

    // The frame's autorelease pass leaves the cache's own reference.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(cache->getSpriteBatchNodeWithName("tile.png"), first);
    EXPECT_GT(engine::Ref::liveCount(), before);
}

TEST_F(SpriteCacheCenterTest, CreatingAnExistingNameAddsANodeButReturnsTheFirst)
{
    engine::SpriteBatchNode* first = cache->createSpriteBatchNodeWithName("sheet.png");
    engine::AutoreleasePool::current().drain();
    // Counted after the drain, so that temporary objects do not distort the difference measured
    // below.
    const std::size_t before = engine::Ref::liveCount();

    engine::SpriteBatchNode* second = cache->createSpriteBatchNodeWithName(engine::String::create("sheet.png"));
    engine::AutoreleasePool::current().drain();

    EXPECT_EQ(second, first);
    // The second node stays alive although the caller gets the first; the temporary engine::String
    // is already gone after the drain.
    EXPECT_EQ(engine::Ref::liveCount(), before + 1);
    EXPECT_EQ(cache->getSpriteBatchNodeWithName("sheet.png"), first);
}

TEST_F(SpriteCacheCenterTest, MissingPicturesRegisterNothing)
{
    EXPECT_EQ(cache->getSpriteBatchNodeWithName("no_such_tile.png"), nullptr);
    EXPECT_EQ(cache->getOrCreateSpriteBatchNodeWithName("no_such_tile.png"), nullptr);
    // Asked again after the failed creation, to show that no null entry or half-made node was
    // stored under the name.
    EXPECT_EQ(cache->getSpriteBatchNodeWithName("no_such_tile.png"), nullptr);
}
