#include "data/ModelGameObject.h"

#include <vector>

#include <gtest/gtest.h>

#include "ScratchFolder.h"

namespace {

using Kelo::GameObjectStruct;
using Kelo::ModelGameObject;

class ModelGameObjectTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

// The default id is -1 because 0 is taken: stage 1 has an object with id 0.
TEST_F(ModelGameObjectTest, DefaultRecordIsNoObject)
{
    const GameObjectStruct none;
    EXPECT_EQ(none.objectId, -1);
    EXPECT_FALSE(none.initialize);
    EXPECT_EQ(none.defaultFrame, 1);
    EXPECT_EQ(none.currentFrame, 1);
    EXPECT_EQ(none.address.x, 0.0f);
}

TEST_F(ModelGameObjectTest, EntryBecomesARecord)
{
    const GameObjectStruct stairs = ModelGameObject::find(1, 7);
    EXPECT_EQ(stairs.objectId, 7);
    EXPECT_FALSE(stairs.initialize); // not placed at load, yet found by id
    EXPECT_EQ(stairs.eventId, 70);
    EXPECT_EQ(stairs.type, 1);
    EXPECT_EQ(stairs.defaultFrame, 2);
    EXPECT_EQ(stairs.currentFrame, 2);
    EXPECT_TRUE(stairs.passibility);
    EXPECT_EQ(stairs.address.x, 9.0f);
    EXPECT_EQ(stairs.address.y, 10.0f);
}

// Both frames come out as the default frame, 2, so a record starts there whatever current frame
// its entry holds.
TEST_F(ModelGameObjectTest, CurrentFrameInTheFileIsIgnored)
{
    const GameObjectStruct object = ModelGameObject::find(1, 8);
    EXPECT_EQ(object.defaultFrame, 2);
    EXPECT_EQ(object.currentFrame, 2);
}

// Id 5 is listed twice, with events 51 and 52, so entries are not merged by id and ids are not
// unique in the list. Object 7 is left out because its initialize is false.
TEST_F(ModelGameObjectTest, InitialObjectsInFileOrderWithBothDuplicates)
{
    std::vector<int> ids;
    std::vector<int> events;
    for (const GameObjectStruct& object : ModelGameObject::initialObjectByStage(1)) {
        ids.push_back(object.objectId);
        events.push_back(object.eventId);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 5, 5, 8, 9}));
    EXPECT_EQ(events, (std::vector<int>{0, 51, 52, 0, 0}));
}

TEST_F(ModelGameObjectTest, UnknownTypeIsReadLikeAnyOther)
{
    const GameObjectStruct object = ModelGameObject::find(1, 9);
    EXPECT_EQ(object.type, 3);
    EXPECT_TRUE(object.initialize);
    EXPECT_EQ(object.address.x, 1.0f);
}

} // namespace
