// The item strip on its own: selection by opacity, detail on a second tap, scrolling limits.

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "stage/StageItemList.h"
#include "stage/StageItemListDelegate.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using Kelo::StageItemList;

// Keeps the ids in the order they were asked for, so a test can check both which item was reported
// and how often.
class DetailRecorder : public Kelo::StageItemListDelegate {
public:
    void showItemDetail(int itemId) override { details.push_back(itemId); }
    std::vector<int> details;
};

class ItemList : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR});
        scene = engine::Scene::create();
        strip = StageItemList::create();
        strip->delegate = &recorder;
        scene->addChild(strip.get());
        engine::Director::getInstance()->runWithScene(scene.get());
    }
    void TearDown() override
    {
        // The fixture's own references go first, so that the reset and the drained pool do not
        // leave the strip or scene held by the fixture.
        strip.reset();
        scene.reset();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
    }

    void fill(int count)
    {
        // Ids start at 1 while slots count from 0, so slot k of an unscrolled strip shows id k +
        // 1.
        for (int id = 1; id <= count; ++id)
            strip->addItem(id);
    }

    // The middle of the k-th slot of the strip, in design points.
    Vec2 slot(int k) const
    {
        const engine::Rect box = strip->getContentBoundingBox();
        // Half of a 32-point slot is 16, so slot 1 is at x 48. Scrolling is not taken into
        // account: the point stays fixed on the screen while the items move under it.
        return Vec2(static_cast<float>(k) * StageItemList::itemWidth + 16.0f, box.getMidY());
    }

    engine::RefPtr<engine::Touch> touchAt(Vec2 point)
    {
        // Touches carry view coordinates, so the design point is converted before the touch is
        // made.
        const Vec2 pixel = engine::Director::getInstance()->convertToUI(point);
        return engine::RefPtr<engine::Touch>(engine::Touch::create(1, pixel));
    }

    void moveTouch(engine::Touch* touch, Vec2 point)
    {
        touch->setTouchInfo(1, engine::Director::getInstance()->convertToUI(point));
    }

    void tapSlot(int k)
    {
        auto touch = touchAt(slot(k));
        strip->onTouchesBegan({touch.get()}, nullptr);
        strip->onTouchesEnded({touch.get()}, nullptr);
    }

    void drag(float dx)
    {
        // The gesture ends in a cancel instead of a release, so the drag delivers no touch end
        // that could count as a tap on an item.
        auto touch = touchAt(slot(0));
        strip->onTouchesBegan({touch.get()}, nullptr);
        moveTouch(touch.get(), slot(0) + Vec2(dx, 0));
        strip->onTouchesMoved({touch.get()}, nullptr);
        strip->onTouchesCancelled({touch.get()}, nullptr);
    }

    // Zero at the start and negative once the items have moved left.
    float scrollX() const { return strip->getChildByTag(StageItemList::tagCliper)->getChildByTag(StageItemList::tagScroll)->getPositionX(); }

    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<StageItemList> strip;
    DetailRecorder recorder;
};

TEST_F(ItemList, FirstTapSelectsSecondAsksForTheDetail)
{
    fill(3);
    tapSlot(1);
    EXPECT_EQ(strip->getSelectedItemId(), 2);
    for (int id : {1, 3})
        EXPECT_EQ(strip->getChildByTag(StageItemList::tagCliper)->getChildByTag(StageItemList::tagScroll)->getChildByTag(StageItemList::tagItemSpriteStartFrom + id)->getOpacity(), 128);
    tapSlot(1);
    EXPECT_EQ(recorder.details, std::vector<int>{2});
    EXPECT_EQ(strip->getSelectedItemId(), -1);
}

TEST_F(ItemList, OnlyTheSelectedItemWearsTheFrame)
{
    fill(3);
    auto framed = [this] {
        std::vector<int> ids;
        for (int id : strip->getItemIds())
            if (strip->getChildByTag(StageItemList::tagCliper)->getChildByTag(StageItemList::tagScroll)->getChildByTag(StageItemList::tagItemSpriteStartFrom + id)->getChildByTag(StageItemList::tagSelectionFrame))
                ids.push_back(id);
        return ids;
    };
    tapSlot(0);
    EXPECT_EQ(framed(), std::vector<int>{1});
    tapSlot(2);
    EXPECT_EQ(framed(), std::vector<int>{3}) << "the frame moves with the selection";
    EXPECT_EQ(strip->getItemIds(), (std::vector<int>{1, 2, 3})) << "the frame is no item";
    tapSlot(2);
    EXPECT_TRUE(framed().empty()) << "asking for the detail clears the selection and its frame";
}

TEST_F(ItemList, TouchEndingOnAnotherItemDoesNothing)
{
    fill(3);
    // The touch goes down on id 1 and is lifted on id 3, so neither may be selected or reported.
    auto touch = touchAt(slot(0));
    strip->onTouchesBegan({touch.get()}, nullptr);
    moveTouch(touch.get(), slot(2));
    strip->onTouchesEnded({touch.get()}, nullptr);
    EXPECT_EQ(strip->getSelectedItemId(), -1);
    EXPECT_TRUE(recorder.details.empty());
}

TEST_F(ItemList, ScrollingLimits)
{
    struct Case {
        int items;
        float drag;
        float x;
    };
    const Case cases[] = {
        {4, -100.0f, 0.0f}, // 128 points on a 320-point screen do not scroll
        {12, -30.0f, -30.0f},
        {12, -200.0f, -64.0f}, // no further left than -(384 - 320)
        {12, 50.0f, 0.0f},     // no further right than the start
    };
    for (const Case& c : cases) {
        strip->removeItem(0);
        while (!strip->getItemIds().empty())
            strip->removeItem(strip->getItemIds().front());
        fill(c.items);
        drag(c.drag);
        EXPECT_FLOAT_EQ(scrollX(), c.x) << c.items << " items, drag " << c.drag;
    }
}

TEST_F(ItemList, RemovingAnIdNotHeldStillRefreshes)
{
    // Twelve items are 384 points wide, 64 more than the screen, so the drag of 40 stays within
    // the limit and really scrolls.
    fill(12);
    drag(-40.0f);
    tapSlot(5);
    ASSERT_NE(strip->getSelectedItemId(), -1);
    // Id 99 is not in the strip, yet the scroll offset and the selection must both be reset while
    // all 12 items stay.
    strip->removeItem(99);
    EXPECT_FLOAT_EQ(scrollX(), 0.0f);
    EXPECT_EQ(strip->getSelectedItemId(), -1);
    EXPECT_EQ(strip->getItemIds().size(), 12u);
}

TEST_F(ItemList, DuplicatesShowTwiceAndTheFirstSelectedCounts)
{
    strip->addItem(7);
    strip->addItem(3);
    strip->addItem(7);
    EXPECT_EQ(strip->getItemIds(), (std::vector<int>{7, 3, 7}));
    // The id alone does not tell the two copies apart; the query still answers with the single id
    // 7.
    strip->toggle(7);
    EXPECT_EQ(strip->getSelectedItemId(), 7);
}

} // namespace
