#include "SceneFixture.h"

#include "scenes/FloorSelect.h"

#include "engine/Sprite.h"

#include <limits>
#include <set>

namespace {

// Plates are 40 points high with 9 between them, the first 8 points up the tower; the roof is 160 (the top storey and the roof over it).
float floorBase(int floor)
{
    // Floor 1 stands at 8, floor 2 at 57 and floor 31 at 8 + 30 * 49 = 1478, which is where the
    // roof begins.
    return 8.0f + static_cast<float>(floor - 1) * 49.0f;
}
// 8 + 1470 + 160 = 1638 points, the same whether or not the upper floors are open yet.
constexpr float towerHeight = 8.0f + 30 * 49.0f + 160.0f;

} // namespace

class FloorSelectTest : public SceneFixture {
protected:
    // The player has to be saved first, since the scene takes its floors and starting position
    // from the saved row.
    FloorSelect* openTower(int currentStage, int completedStages)
    {
        savePlayer(currentStage, completedStages);
        return open<FloorSelect>(FloorSelect::createScene());
    }

    // A floor's node carries its number as tag; children with a tag of zero or less are not floors
    // and are left out.
    static std::set<int> floorsShown(const FloorSelect* scene)
    {
        std::set<int> floors;
        for (engine::Node* child : scene->getScroll()->getChildren())
            if (child->getTag() > 0)
                floors.insert(child->getTag());
        return floors;
    }

    // A point in the middle of a floor's plate, on screen.
    static engine::Vec2 onFloor(const FloorSelect* scene, int floor)
    {
        // Uses the scroll position of this moment, so a point has to be computed again once the
        // tower has moved.
        return engine::Vec2(160, scene->getScroll()->getPositionY() + floorBase(floor) + 20);
    }

    static void drag(engine::Vec2 from, engine::Vec2 by)
    {
        touch(engine::TouchPhase::BEGAN, from);
        touch(engine::TouchPhase::MOVED, from + by);
        touch(engine::TouchPhase::ENDED, from + by);
        step();
    }
};

TEST_F(FloorSelectTest, ShowsTheFloorsReachedAndTheBossFloorAfterThirty)
{
    std::set<int> upTo13;
    for (int floor = 1; floor <= 13; ++floor)
        upTo13.insert(floor);
    std::set<int> all = upTo13;
    for (int floor = 14; floor <= 31; ++floor)
        all.insert(floor);
    struct Case {
        int completed;
        std::set<int> floors;
    };
    for (const Case& c : {Case{0, {1}}, Case{12, upTo13}, Case{29, [&] { auto s = all; s.erase(31); return s; }()},
                          Case{30, all}, Case{std::numeric_limits<int>::max(), all}, Case{-7, {1}}}) {
        SCOPED_TRACE(c.completed);
        restart();
        FloorSelect* scene = openTower(0, c.completed);
        EXPECT_EQ(floorsShown(scene), c.floors);
        EXPECT_FLOAT_EQ(scene->getScroll()->getContentSize().height, towerHeight);
        if (engine::Node* boss = scene->getScroll()->getChildByTag(FloorSelect::bossFloor)) {
            EXPECT_FLOAT_EQ(boss->getPositionY(), floorBase(31)); // on the roof
        }
    }
}

TEST_F(FloorSelectTest, StartsWithTheCurrentFloorAtTheBottom)
{
    struct Case {
        int currentStage;
        float scrollY;
    };
    const float lowest = 480 - FloorSelect::topBar - towerHeight;
    for (const Case& c : {Case{0, 50}, Case{31, 50}, Case{1, 42}, Case{7, 50 - floorBase(7)}, Case{30, lowest}}) {
        SCOPED_TRACE(c.currentStage);
        restart();
        FloorSelect* scene = openTower(c.currentStage, 30);
        EXPECT_FLOAT_EQ(scene->getScroll()->getPositionY(), c.scrollY);
    }
}

TEST_F(FloorSelectTest, TheHeroStandsBesideTheCurrentFloorOnly)
{
    struct Case {
        int currentStage, completed;
        int marked; // 0: none shown
    };
    for (const Case& c : {Case{7, 12, 7}, Case{1, 0, 1}, Case{31, 30, 31}, Case{0, 5, 0}, Case{20, 5, 0}}) {
        SCOPED_TRACE(c.currentStage);
        restart();
        FloorSelect* scene = openTower(c.currentStage, c.completed);
        int marked = 0;
        for (int floor : floorsShown(scene))
            if (scene->getScroll()->getChildByTag(floor)->getChildByTag(FloorSelect::tagHere))
                marked = marked ? -1 : floor;
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_F(FloorSelectTest, DraggingStopsAtTheRoofAndAtTheFirstFloor)
{
    FloorSelect* scene = openTower(7, 12);
    drag(engine::Vec2(160, 60), engine::Vec2(0, 400));
    EXPECT_FLOAT_EQ(scene->getScroll()->getPositionY(), 50);
    for (int i = 0; i < 10; ++i)
        drag(engine::Vec2(160, 400), engine::Vec2(30, -300));
    EXPECT_FLOAT_EQ(scene->getScroll()->getPositionY(), 480 - FloorSelect::topBar - towerHeight)
        << "the roof stops under the back button's bar";
    EXPECT_EQ(FloorSelect::pointTouchBegan, engine::Vec2(-1, -1));
    EXPECT_EQ(scenes(), (std::vector<std::string>{"FloorSelect"}));
}

// Only the vertical distance counts: 20 points down is still a tap and 21 is not, while 80 points
// sideways is.
TEST_F(FloorSelectTest, OnlyATouchThatMovedTwentyPointsOrLessIsATap)
{
    struct Case {
        engine::Vec2 move;
        bool tap;
    };
    for (const Case& c : {Case{{0, -20}, true}, Case{{0, -21}, false}, Case{{80, 0}, true}, Case{{0, 0}, true}}) {
        SCOPED_TRACE(c.move.y);
        restart();
        events.clear();
        FloorSelect* scene = openTower(3, 5);
        const float scrollY = scene->getScroll()->getPositionY();
        // Starting 40 points left of the middle lets the sideways case run from x 120 to 200 and
        // stay on the plate.
        const engine::Vec2 start = onFloor(scene, 3) - engine::Vec2(40, 0);
        drag(start, c.move);
        // The plate moved with the finger, so the touch ends on floor 3 in every case.
        EXPECT_FLOAT_EQ(scene->getScroll()->getPositionY(), scrollY + c.move.y);
        // A picked floor hides its plate at once, well before the next scene is in.
        EXPECT_EQ(!scene->getScroll()->getChildByTag(3)->isVisible(), c.tap);
        stepSeconds(1.1);
        EXPECT_EQ(scenes().back(), c.tap ? "Stage 3" : "FloorSelect");
    }
}

TEST_F(FloorSelectTest, FloorOnePlaysThePrologueUnlessItIsTheCurrentFloor)
{
    struct Case {
        int currentStage, floor;
        std::string next;
    };
    for (const Case& c : {Case{7, 1, "Prologue"}, Case{1, 1, "Stage 1"}, Case{7, 4, "Stage 4"}, Case{2, 7, "Stage 7"}}) {
        SCOPED_TRACE(c.next);
        restart();
        events.clear();
        audio->clear();
        FloorSelect* scene = openTower(c.currentStage, 10);
        tap(onFloor(scene, c.floor));
        EXPECT_FALSE(scene->getScroll()->getChildByTag(c.floor)->isVisible());
        // The audio record was cleared before the tower opened, so this also shows that opening it
        // makes no audio call ahead of the tap.
        EXPECT_EQ(audio->ops().front(), "playEffect");
        EXPECT_EQ(audio->calls().front().file, "se_title_select.mp3");
        EXPECT_EQ(audio->ops()[1], "stopBackgroundMusic");
        // Nothing of the floor select hears touches or keys any more.
        tap(onFloor(scene, c.floor == 1 ? 2 : 1));
        engine::Director::getInstance()->queueKeyReleased(engine::KeyCode::BACK);
        stepSeconds(1.1);
        EXPECT_EQ(scenes(), (std::vector<std::string>{"FloorSelect", c.next}));
        EXPECT_TRUE(osCalls("onBackButtonPressed").empty());
    }
}

TEST_F(FloorSelectTest, BackLeadsToTheTitle)
{
    FloorSelect* scene = openTower(3, 2);
    engine::Node* menu = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 800)
            menu = child;
    ASSERT_NE(menu, nullptr);
    engine::Node* back = menu->getChildren().front();
    EXPECT_FLOAT_EQ(back->getBoundingBox().getMinX(), 8) << "a margin from the screen's edge";
    EXPECT_FLOAT_EQ(back->getBoundingBox().getMaxY(), 476);
    tap(back->convertToWorldSpace(engine::Vec2(back->getContentSize().width / 2, back->getContentSize().height / 2)));
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"FloorSelect", "Title"}));
}
