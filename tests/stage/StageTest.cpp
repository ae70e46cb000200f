// The floor scene on the fixture floor: loading, the grid and objects, taps and walks.

#include "StageFixture.h"

#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleAbstract.h"
#include "stage/StageHeader.h"
#include "stage/StageItemList.h"

#include <filesystem>
#include <fstream>
#include <string>

using engine::Vec2;
using Kelo::GameObjectStruct;

namespace {

class StageLoading : public StageFixture {};

TEST_F(StageLoading, ChildrenSitAtTheirTagsAndDepths)
{
    open();
    struct Child {
        int tag;
        int z;
    };
    const Child children[] = {
        {Stage::tagHeader, 800},
        {Stage::tagItemList, 500},
        {Stage::tagFieldLayer, 200},
        {Stage::tagMessage, 600},
        {Stage::tagWait, 0},
    };
    for (const Child& child : children) {
        engine::Node* node = stage->getChildByTag(child.tag);
        ASSERT_NE(node, nullptr) << child.tag;
        EXPECT_EQ(node->getLocalZOrder(), child.z) << child.tag;
    }
}

// A floor whose map is missing, or has the wrong size, would be an empty field with no way
// on: the stage says so and the map file is reported.
TEST_F(StageLoading, AFloorWithoutAUsableMapSaysSo)
{
    // The floor written next lies in the fixture's folder, so that folder has to be searched too.
    // Its terrain is a single cell where a usable map has 110, which makes floor 8 the wrong size;
    // floor 7 gets no map here.
    engine::FileUtils::getInstance().addSearchPath(folder);
    std::ofstream(folder + "stage_8.plist")
        << "<?xml version=\"1.0\"?><plist><dict><key>terrain</key><array><array><integer>1</integer></array>"
           "</array></dict></plist>";
    const struct {
        unsigned int floor;
        bool notice;
    } cases[] = {{1, false}, {7, true}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        open(c.floor);
        EXPECT_EQ(stage->getChildByTag(Stage::tagNoMap) != nullptr, c.notice);
        EXPECT_EQ(engine::AssetReport::wasReported("stage_" + std::to_string(c.floor) + ".plist"), c.notice);
        engine::Director::getInstance()->reset();
    }
}

// Floor 2 is floor 1's map and objects copied, then one table taken away or spoilt: a floor
// that cannot place its objects, or whose events would meet an unreadable table, says so by
// the file's name as a floor without a map does.
TEST_F(StageLoading, AFloorWithAMissingOrBrokenTableSaysSo)
{
    const std::string data = VORTALIS_TEST_DATA_DIR;
    const std::string notPlist = "not a property list";
    const std::string dictionary = "<?xml version=\"1.0\"?><plist><dict/></plist>";
    const struct {
        const char* file;
        const std::string* content; // nullptr: the file is left out
        bool notice;
    } cases[] = {
        {"shop_2.plist", nullptr, false}, // a table the floor does not use
        {"object_2.plist", nullptr, true},
        {"object_2.plist", &notPlist, true},
        {"object_2.plist", &dictionary, true},
        {"shop_2.plist", &notPlist, true},
        {"gimic_code_break_2.plist", &dictionary, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.content ? " spoilt" : " missing"));
        const std::string tables = folder + "tables/";
        std::filesystem::remove_all(tables);
        std::filesystem::create_directories(tables);
        std::filesystem::copy_file(data + "/stage_1.plist", tables + "stage_2.plist");
        std::filesystem::copy_file(data + "/object_1.plist", tables + "object_2.plist");
        std::filesystem::remove(tables + c.file);
        if (c.content)
            std::ofstream(tables + c.file) << *c.content;
        engine::FileUtils::getInstance().addSearchPath(tables, true);
        engine::AssetReport::reset();
        open(2);
        const auto* notice = dynamic_cast<const engine::Label*>(stage->getChildByTag(Stage::tagNoMap));
        EXPECT_EQ(notice != nullptr, c.notice);
        if (notice) {
            EXPECT_NE(notice->getString().find(c.file), std::string::npos) << notice->getString();
        }
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_SOURCE_DIR "/content/data", data});
    }
}

TEST_F(StageLoading, BlockingObjectsOverrideTheMap)
{
    // Terrain is a flat list of 10 columns by 11 rows, indexed by column + row * 10, with 1 for
    // walkable and 0 for blocked. The cell (5, 8) is entry 85.
    open();
    EXPECT_EQ(Stage::terrain.size(), 110u);
    EXPECT_EQ(terrainAt(2, 0), 0) << "blocked by the map";
    EXPECT_EQ(terrainAt(5, 8), 0) << "a blocking thing on a walkable cell";
    EXPECT_EQ(terrainAt(6, 8), 1) << "a walkable thing";
    EXPECT_EQ(terrainAt(2, 2), 0) << "the hero stands there";
    EXPECT_EQ(Stage::getLoadedGameObjectStructByObjectId(7).objectId, -1) << "not placed at load";
    EXPECT_EQ(stage->getObjectSprite(6), nullptr) << "no picture for type 3";
}

TEST_F(StageLoading, DepthFollowsTheRowWithWalkableThingsOneLower)
{
    open();
    // The depth is 500 plus the row, less one for a walkable thing: on row 8 that gives 508 or
    // 507, so whoever stands on the same row is drawn over what can be walked on.
    EXPECT_EQ(stage->getObjectSprite(5)->getLocalZOrder(), 508);
    EXPECT_EQ(stage->getObjectSprite(8)->getLocalZOrder(), 507);
    EXPECT_EQ(stage->getObjectSprite(0)->getLocalZOrder(), 502);
    EXPECT_EQ(stage->getObjectSprite(5)->getPosition(), Stage::cellPosition(Vec2(5, 8)));

    stage->changeObjectPassibilityWithObjectId(5, true);
    EXPECT_EQ(stage->getObjectSprite(5)->getLocalZOrder(), 507);
    EXPECT_EQ(terrainAt(5, 8), 1);
    // Asking for the state it already has must not take off another one, which would give 506.
    stage->changeObjectPassibilityWithObjectId(5, true);
    EXPECT_EQ(stage->getObjectSprite(5)->getLocalZOrder(), 507) << "unchanged passability keeps the depth";
}

TEST_F(StageLoading, TallLayoutPutsTheFieldSixtyFourPointsLower)
{
    // Returns the distance from the top of the visible area to the top of row 0. Both frames are
    // twice their design size, so SHOW_ALL leaves no border and the visible height is the design
    // height.
    auto fieldTopFromScreenTop = [this](float frameHeight, float designHeight) {
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("stage");
        view->setFrameSize(640.0f, frameHeight);
        director->setOpenGLView(view);
        director->setDesignResolutionSize(320.0f, designHeight, engine::ResolutionPolicy::SHOW_ALL);
        open();
        const float top = Stage::cellPosition(Vec2(0, 0)).y + 32.0f;
        const float distance = director->getVisibleSize().height - top;
        director->reset();
        registerAgain();
        return distance;
    };
    const float short480 = fieldTopFromScreenTop(960.0f, 480.0f);
    const float tall568 = fieldTopFromScreenTop(1136.0f, 568.0f);
    // The tall design has 88 points more: 64 of them go above the field and the other 24 are left
    // below it.
    EXPECT_FLOAT_EQ(tall568 - short480, 64.0f);
}

class StageObjects : public StageFixture {};

TEST_F(StageObjects, PlacingRemovingAndMovingKeepTheTerrain)
{
    open();
    stage->removeObjectWithObjectId(4);
    EXPECT_EQ(terrainAt(9, 9), 1) << "walkable after removal although the map blocked it";
    EXPECT_EQ(stage->getObjectSprite(4), nullptr);

    const std::size_t count = Stage::objects.size();
    stage->putObjectWithObjectId(77);
    EXPECT_EQ(Stage::objects.size(), count) << "an id not in the table";
    stage->putObjectWithObjectId(7);
    EXPECT_EQ(Stage::objects.size(), count + 1);
    EXPECT_EQ(terrainAt(7, 7), 0);
    EXPECT_NE(stage->getObjectSprite(7), nullptr);

    // Moving a blocking thing updates the cell it leaves and the cell it enters. No frame is
    // stepped before the checks, so both must change within the call.
    stage->changeObjectAddressWithObjectId(5, Vec2(5, 9));
    EXPECT_EQ(terrainAt(5, 8), 1);
    EXPECT_EQ(terrainAt(5, 9), 0);
    EXPECT_EQ(stage->getObjectSprite(5)->getPosition(), Stage::cellPosition(Vec2(5, 9)));

    // Object 5 now blocks (5, 9). A walkable thing moved onto that cell must not write a 1 there,
    // or the hero could walk through object 5.
    stage->changeObjectAddressWithObjectId(8, Vec2(5, 9));
    EXPECT_EQ(terrainAt(6, 8), 1);
    EXPECT_EQ(terrainAt(5, 9), 0) << "a walkable thing leaves the new cell as it was";
}

TEST_F(StageObjects, AddressesOutsideTheGridChangeNoCell)
{
    open();
    const std::vector<int> before = Stage::terrain;
    stage->changeObjectAddressWithObjectId(5, Vec2(12, 40));
    Stage::terrain[5 + 8 * 10] = 0; // the old cell was freed; put it back for the comparison
    EXPECT_EQ(Stage::terrain, before);
    stage->moveTo(9, Vec2(-3, 2));
    step(5);
    EXPECT_EQ(Stage::getLoadedGameObjectStructByObjectId(9).address, Vec2(8, 2));
}

TEST_F(StageObjects, TapConcernsTheObjectWithAnEventElseTheLast)
{
    open();
    auto record = [](int id, int eventId) {
        GameObjectStruct object;
        object.objectId = id;
        object.eventId = eventId;
        object.address = Vec2(3, 3);
        return object;
    };
    struct Case {
        const char* name;
        std::vector<GameObjectStruct> objects;
        int concerned;
    };
    const Case cases[] = {
        {"EventWins", {record(11, 0), record(12, 5)}, 12},
        {"FirstEventWins", {record(11, 3), record(12, 5)}, 11},
        {"LastWithoutEvents", {record(11, 0), record(12, 0)}, 12},
        {"HeroIsSkipped", {record(11, 0), record(0, 4)}, 11},
        {"Nothing", {}, -1},
    };
    const std::vector<GameObjectStruct> saved = Stage::objects;
    for (const Case& c : cases) {
        Stage::objects = c.objects;
        EXPECT_EQ(Stage::getObjectStructAtAddress(Vec2(3, 3)).objectId, c.concerned) << c.name;
    }
    Stage::objects = saved;
}

class StageTouch : public StageFixture {};

TEST_F(StageTouch, BlockingObjectIsReachedFromBelowAndItsEventStarts)
{
    open();
    ASSERT_TRUE(stage->isActive());
    tapCell(2, 4);
    EXPECT_EQ(stage->getPendingEventId(), 1);
    const GameObjectStruct hero = Stage::getLoadedGameObjectStructByObjectId(0);
    EXPECT_EQ(hero.address, Vec2(2, 5)) << "the record is final before the walk is shown";
    EXPECT_EQ(hero.currentFrame, 2) << "facing up toward the box";
    EXPECT_EQ(terrainAt(2, 2), 1);
    EXPECT_EQ(terrainAt(2, 5), 0);
    EXPECT_TRUE(stage->isActive()) << "the event waits for the end of the walk";

    tapCell(7, 2); // during the walk: ignored
    step(30);
    EXPECT_EQ(Stage::getLoadedGameObjectStructByObjectId(0).address, Vec2(2, 5));
    EXPECT_EQ(stage->getObjectSprite(0)->getPosition(), Stage::cellPosition(Vec2(2, 5)));
    EXPECT_EQ(stage->getObjectSprite(0)->getLocalZOrder(), 505);
    EXPECT_EQ(stage->getPendingEventId(), 0);
    EXPECT_FALSE(stage->isActive()) << "the box's event runs";

    tapCell(5, 5); // during the event: ignored
    step(30);
    EXPECT_EQ(Stage::getLoadedGameObjectStructByObjectId(0).address, Vec2(2, 5));
}

TEST_F(StageTouch, TapsThatDoNotWalk)
{
    struct Case {
        const char* name;
        int column;
        int row;
        int facing;
    };
    const Case cases[] = {
        {"WallTurnsTheHero", 2, 0, 2},
        {"OwnCellKeepsTheFacing", 2, 2, 1},
    };
    for (const Case& c : cases) {
        open();
        tapCell(c.column, c.row);
        step(5);
        const GameObjectStruct hero = Stage::getLoadedGameObjectStructByObjectId(0);
        EXPECT_EQ(hero.address, Vec2(2, 2)) << c.name;
        EXPECT_EQ(hero.currentFrame, c.facing) << c.name;
        EXPECT_TRUE(stage->isActive()) << c.name << ": no event";
        engine::Director::getInstance()->reset();
        registerAgain();
    }
}

TEST_F(StageTouch, NeighbourObjectTurnsTheHeroAndStartsAtOnce)
{
    open();
    stage->changeObjectAddressWithObjectId(1, Vec2(3, 2));
    step(2);
    tapCell(3, 2);
    const GameObjectStruct hero = Stage::getLoadedGameObjectStructByObjectId(0);
    EXPECT_EQ(hero.address, Vec2(2, 2));
    EXPECT_EQ(hero.currentFrame, 3);
    EXPECT_FALSE(stage->isActive()) << "the event started without a walk";
}

TEST_F(StageTouch, TapOutsideTheFieldIsIgnored)
{
    open();
    tap(Vec2(100, 20));                                                            // below the field, on the banner
    tap(Vec2(100, engine::Director::getInstance()->getVisibleSize().height - 10)); // on the header
    step(5);
    EXPECT_EQ(Stage::getLoadedGameObjectStructByObjectId(0).address, Vec2(2, 2));
}

TEST_F(StageTouch, PersonStepsThroughPosesOneTwoOneThree)
{
    open();
    GameObjectStruct walker = Stage::getLoadedGameObjectStructByObjectId(0);
    engine::Sprite* sprite = stage->getObjectSprite(0);
    // Other running actions could change the picture as well, so they are stopped first. Route
    // cells are numbered column + row * 10: 23 is (3, 2) and 44 is (4, 4).
    sprite->stopAllActions();
    // right, right, down, down from (2,2)
    sprite->runAction(engine::Sequence::create(stage->createMoveSequence({23, 24, 34, 44}, walker)));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        const std::string name = shownFrame(sprite);
        if (shown.empty() || shown.back() != name)
            shown.push_back(name);
    }
    // The names end in facing and pose. The pose count runs on through the turn: 1 and 2 to the
    // right, then 1 and 3 going down.
    const std::vector<std::string> expected{"object_0_3_1.png", "object_0_3_2.png", "object_0_1_1.png",
                                            "object_0_1_3.png"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getPosition(), Stage::cellPosition(Vec2(4, 4)));
}

TEST_F(StageTouch, LastDirectionOfAWalk)
{
    GameObjectStruct walker;
    walker.address = Vec2(2, 2);
    walker.currentFrame = 4;
    struct Case {
        const char* name;
        std::vector<int> route;
        Vec2 target;
        int direction;
    };
    const Case cases[] = {
        {"StaysKeepsFacing", {22}, Vec2(2, 3), 4},
        {"BesideTheObjectFacesIt", {23, 33}, Vec2(3, 4), 1},
        {"OnTargetFacesTheWayWalked", {23, 24}, Vec2(4, 2), 3},
        {"OneStepUsesTheStart", {12}, Vec2(2, 1), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stage::getMoveSequenceLastDirection(c.route, c.target, walker), c.direction) << c.name;
}

} // namespace

class StageOverlayOrder : public StageFixture {};

// Pictures share one depth; the one opened last, whichever kind it is, is drawn over the other,
// so a still picture opened from a close-up's branch is seen instead of hidden under it.
TEST_F(StageOverlayOrder, APictureOpenedOverAnotherIsDrawnAboveIt)
{
    open();
    auto drawIndex = [&](int tag) {
        const auto& children = stage->getChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->getTag() == tag)
                return static_cast<int>(i);
        return -1;
    };
    struct Case {
        int first;
        int second;
    };
    const Case cases[] = {
        {Stage::tagAccessibleImage, Stage::tagSimpleImage},
        {Stage::tagSimpleImage, Stage::tagAccessibleImage},
        {Stage::tagGimicCodeBreak, Stage::tagSimpleAnimationImage},
    };
    auto show = [&](int tag) {
        switch (tag) {
        case Stage::tagAccessibleImage: stage->showAccessibleImage(1); break;
        case Stage::tagSimpleImage: stage->showSimpleImage(1); break;
        case Stage::tagSimpleAnimationImage: stage->showSimpleAnimationImage(1); break;
        case Stage::tagGimicCodeBreak: stage->showGimicCodeBreak(1); break;
        }
    };
    for (const Case& c : cases) {
        show(c.first);
        show(c.second);
        EXPECT_GT(drawIndex(c.second), drawIndex(c.first)) << c.first << " then " << c.second;
    }
}

class StageLeaving : public StageFixture {};

// A retry or a jump asked for in the middle of an event: the rest of the event still plays on
// this floor, and the next floor is built only after the queue has finished, so its load
// starts on sequences nobody else moves on.
TEST_F(StageLeaving, RetryWaitsForTheRunningEventToFinish)
{
    using Queue = Kelo::GameEventStageAbstract;
    open();
    auto played = [&](const std::string& file) {
        for (const engine::AudioCall& call : audio->calls())
            if (call.file == file)
                return true;
        return false;
    };
    stage->enterWaitState();
    // The retry is queued ahead of the wait and the sound, so hearing the sound proves that the
    // rest of the queue was still played.
    Queue::pushRetry(false);
    Queue::pushWait(0.5f, false);
    Queue::pushSE("se_after_retry.mp3", false);
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* floorScene = director->getRunningScene();
    Kelo::GameEventHandler::getEventInstance(1)->executeSequence();
    // Two frames are well inside the half-second wait and forty more go past it, which separates
    // the state during the queue from the state after it.
    step(2);
    EXPECT_EQ(director->getRunningScene(), floorScene);
    EXPECT_FALSE(played("se_after_retry.mp3"));

    step(40);
    EXPECT_TRUE(played("se_after_retry.mp3"));
    EXPECT_FALSE(stage->isActive()) << "the floor being left takes no more taps";
    step(2);
    EXPECT_NE(director->getRunningScene(), floorScene) << "the retried floor fades in";
}
