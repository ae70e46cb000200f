// Taps on the field, the walks they start and the moves that scripts ask for.

#include "stage/Stage.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Trace.h"
#include "events/GameEventStageAbstract.h"
#include "events/ScriptCall.h"
#include "stage/Atlas.h"
#include "stage/StageItemList.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include <cmath>

using Kelo::Atlas;
using Kelo::GameObjectStruct;
using Kelo::StagePicture;

namespace {

constexpr float stepSeconds = 0.07f;
// Half a step, so showing a pose never makes a step last longer than its move.
constexpr float poseSeconds = 0.035f;
constexpr float idleFrameSeconds = 0.3f;

} // namespace

// Rows are counted from the top, so 1 faces down the screen, 2 up, 3 right and 4 left; 0 means
// both cells are the same. A difference in rows wins over one in columns: from (2,2) to (3,3)
// gives 1.
int Stage::directionBetween(engine::Vec2 from, engine::Vec2 to)
{
    if (to.y > from.y)
        return 1;
    if (to.y < from.y)
        return 2;
    if (to.x > from.x)
        return 3;
    if (to.x < from.x)
        return 4;
    return 0;
}

void Stage::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (touches.empty())
        return;
    const engine::Vec2 point = touches.front()->getLocation();

    Kelo::StageItemList* itemList = getItemList();
    if (itemList->getContentBoundingBox().containsPoint(point)) {
        touchInItemList_ = true;
        itemList->onTouchesBegan(touches, event);
        return;
    }
    touchInItemList_ = false;

    const float visibleHeight = Kelo::StageLayout::visibleSize().height;
    const int column = static_cast<int>(std::floor(point.x / Kelo::Atlas::cellPoints));
    const int row = static_cast<int>(std::floor((visibleHeight - floorLayerBasePosition.y - point.y) / Kelo::Atlas::cellPoints));
    const bool onField = column >= 0 && column < Atlas::columns && row >= 0 && row < Atlas::rows;
    // A tap on the field that nothing takes is reported, so a script or a bug report can tell
    // a dropped tap from one that missed. While an overlay is open the tap is the overlay's, and
    // while the stage waits with no event running (the how-to-play card) it is the card's.
    auto dropped = [&](const char* why) {
        if (onField && !hasActiveResponder())
            engine::Trace::emit("dropped", {{"why", why}, {"x", static_cast<int>(std::lround(point.x))}, {"y", static_cast<int>(std::lround(point.y))}});
    };
    if (!active_) {
        if (!Kelo::GameEventStageAbstract::isIdle())
            dropped("stage inactive");
        return;
    }
    GameObjectStruct& hero = getLoadedGameObjectStructByObjectId(0);
    if (hero.objectId == -1)
        return;
    engine::Sprite* heroSprite = getObjectSprite(hero.objectId);
    // Taps during a walk are ignored.
    if (heroSprite && heroSprite->getActionByTag(tagActionMove)) {
        dropped("walking");
        return;
    }
    if (!onField)
        return;
    const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));

    const GameObjectStruct target = getObjectStructAtAddress(cell);
    const std::vector<int> route = Atlas::inspectRoute(terrain, target.objectId, hero.address, cell);
    if (route.empty())
        return;
    if (target.eventId > 0)
        pendingEventId_ = target.eventId;

    if (route.size() == 1 && route.front() == Atlas::addressToIndex(hero.address)) {
        const int direction = directionBetween(hero.address, cell);
        if (direction != 0)
            hero.currentFrame = direction;
        onHeroMoved(heroSprite);
        return;
    }

    std::vector<engine::FiniteTimeAction*> steps = createMoveSequence(route, hero);
    steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { onHeroMoved(node); }));
    setTerrainAt(hero.address, 1);
    hero.currentFrame = getMoveSequenceLastDirection(route, cell, hero);
    hero.address = Atlas::indexToAddress(route.back());
    setTerrainAt(hero.address, 0);
    if (!heroSprite) {
        onHeroMoved(nullptr);
        return;
    }
    heroSprite->stopAllActions();
    engine::Action* walking = engine::Sequence::create(steps);
    walking->setTag(tagActionMove);
    heroSprite->runAction(walking);
}

void Stage::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (touchInItemList_)
        getItemList()->onTouchesMoved(touches, event);
}

void Stage::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (!touchInItemList_)
        return;
    touchInItemList_ = false;
    getItemList()->onTouchesEnded(touches, event);
}

void Stage::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (!touchInItemList_)
        return;
    touchInItemList_ = false;
    getItemList()->onTouchesCancelled(touches, event);
}

std::vector<engine::FiniteTimeAction*> Stage::createMoveSequence(const std::vector<int>& route,
                                                                 const GameObjectStruct& walker)
{
    std::vector<engine::FiniteTimeAction*> steps;
    auto depth = [this](engine::Node* node) { moveSequenceEachStepCallback(node); };
    engine::Vec2 previous = walker.address;
    int k = 0;
    for (int index : route) {
        const engine::Vec2 cell = Atlas::indexToAddress(index);
        engine::FiniteTimeAction* move = engine::MoveTo::create(stepSeconds, cellPosition(cell));
        engine::FiniteTimeAction* step = nullptr;
        if (walker.type != 2) {
            step = engine::Spawn::create(move, engine::CallFuncN::create(depth));
        } else {
            int direction = directionBetween(previous, cell);
            if (direction == 0)
                direction = walker.currentFrame;
            const int pose = k % 4 == 1 ? 2 : k % 4 == 3 ? 3
                                                         : 1;
            engine::Animate* showPose = nullptr;
            if (engine::SpriteFrame* frame = StagePicture::frame(
                    StagePicture::personFrame(walker.objectId, direction, pose)))
                showPose = engine::Animate::create(engine::Animation::createWithSpriteFrames({frame}, poseSeconds));
            step = engine::Spawn::create(move, engine::CallFuncN::create(depth), showPose);
            previous = cell;
            ++k;
        }
        steps.push_back(step);
    }
    return steps;
}

// Finds the facing at the end of a walk, and must be called while walker.address is still the
// starting cell. A route that stops short of the target ends facing it: from (2,2) through (3,2)
// and (4,2) with target (4,3) gives 1. If the target is (4,2) itself, the last step decides and
// gives 3.
int Stage::getMoveSequenceLastDirection(const std::vector<int>& route, engine::Vec2 target,
                                        const GameObjectStruct& walker)
{
    if (route.empty() || route.front() == Atlas::addressToIndex(walker.address))
        return walker.currentFrame;
    const engine::Vec2 last = Atlas::indexToAddress(route.back());
    if (!Atlas::isSameAddress(last, target))
        return directionBetween(last, target);
    // A route of one cell has no earlier cell, so its only step began at the walker's address.
    const engine::Vec2 previous = route.size() > 1 ? Atlas::indexToAddress(route[route.size() - 2]) : walker.address;
    return directionBetween(previous, last);
}

// Sets the drawing order from the row, so that a node lower on the screen covers those behind it.
// With a height of 480, a base y of 100 and cells of 40, a node at y 340 is in row 0 and gets 500,
// one at y 260 is in row 2 and gets 502. Rounding picks the nearest row while the node is between
// two cells.
void Stage::moveSequenceEachStepCallback(engine::Node* node)
{
    if (!node)
        return;
    const float visibleHeight = Kelo::StageLayout::visibleSize().height;
    const float row = (visibleHeight - floorLayerBasePosition.y - Kelo::Atlas::cellPoints - node->getPositionY()) / Kelo::Atlas::cellPoints;
    node->setLocalZOrder(500 + static_cast<int>(std::round(row)));
}

void Stage::onHeroMoved(engine::Node* node)
{
    walk(heroId);
    moveSequenceEachStepCallback(node);
    if (pendingEventId_ >= 1) {
        const int eventId = pendingEventId_;
        pendingEventId_ = 0;
        if (script_)
            Kelo::ScriptCall::event(script_, eventId);
    }
}

// Steps on the spot in the record's facing, one round of four frames taking 1.2 seconds. Stopping
// all actions also removes a tagged walk, after which taps are accepted again.
void Stage::walk(int objectId)
{
    const GameObjectStruct& record = getLoadedGameObjectStructByObjectId(objectId);
    engine::Sprite* sprite = getObjectSprite(objectId);
    if (record.objectId == -1 || !sprite)
        return;
    const int facing = record.currentFrame;
    sprite->stopAllActions();
    runFrames(sprite,
              {StagePicture::personFrame(objectId, facing, 2),
               StagePicture::personFrame(objectId, facing, 1),
               StagePicture::personFrame(objectId, facing, 3),
               StagePicture::personFrame(objectId, facing, 1)},
              idleFrameSeconds, 0);
}

// The facing is recorded even without a sprite or frame, so later steps and walk() still use it.
// Pose 1 is the one shown between strides.
void Stage::turn(int objectId, int direction)
{
    GameObjectStruct& record = getLoadedGameObjectStructByObjectId(objectId);
    if (record.objectId == -1)
        return;
    record.currentFrame = direction;
    if (engine::Sprite* sprite = getObjectSprite(objectId))
        if (engine::SpriteFrame* frame = StagePicture::frame(StagePicture::personFrame(objectId, direction, 1)))
            sprite->setSpriteFrame(frame);
}

// Every path calls moved() once, either directly when there is nothing to show or as the last
// action of the walk. A new early return must do the same.
void Stage::moveTo(int objectId, engine::Vec2 address)
{
    GameObjectStruct& record = getLoadedGameObjectStructByObjectId(objectId);
    if (record.objectId == -1) {
        moved();
        return;
    }
    const std::vector<int> route =
        Atlas::inspectRoute(terrain, getObjectStructAtAddress(address).objectId, record.address, address);
    if (route.empty()) {
        moved();
        return;
    }
    engine::Sprite* sprite = getObjectSprite(objectId);

    if (record.type != 2) {
        // A thing, or a record without a picture, takes the requested address; only a
        // thing with a sprite shows the walk.
        std::vector<engine::FiniteTimeAction*> steps;
        if (record.type == 1 && sprite)
            steps = createMoveSequence(route, record);
        // The old cell is opened before the new one is blocked, so if both are the same cell it
        // ends up blocked. A passable object leaves the terrain at its new address as it was.
        setTerrainAt(record.address, 1);
        record.address = address;
        if (!record.passibility)
            setTerrainAt(address, 0);
        if (steps.empty()) {
            moved();
            return;
        }
        steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { moved(node); }));
        sprite->runAction(engine::Sequence::create(steps));
        return;
    }

    // Already as near as the route can bring it; unlike a tap, this doesn't change the facing.
    if (route.size() == 1 && route.front() == Atlas::addressToIndex(record.address)) {
        moved();
        return;
    }
    std::vector<engine::FiniteTimeAction*> steps = createMoveSequence(route, record);
    steps.push_back(engine::CallFuncN::create([this](engine::Node* node) { moved(node); }));
    setTerrainAt(record.address, 1);
    // Reads the old address, so it has to stay ahead of the next line. A type 2 record then takes
    // the cell where its route ends, which may differ from the requested address.
    record.currentFrame = getMoveSequenceLastDirection(route, address, record);
    record.address = Atlas::indexToAddress(route.back());
    if (!record.passibility)
        setTerrainAt(record.address, 0);
    if (!sprite) {
        moved();
        return;
    }
    engine::Action* walking = engine::Sequence::create(steps);
    walking->setTag(tagActionMove);
    sprite->stopAllActions();
    sprite->runAction(walking);
}

// The delta is in cells: (3,4) moved by (0,2) heads for (3,6). An unknown id is left for moveTo()
// to turn away.
void Stage::moveBy(int objectId, engine::Vec2 delta)
{
    moveTo(objectId, getLoadedGameObjectStructByObjectId(objectId).address + delta);
}

// Ignores the node, so it serves both as an action's callback and as a direct call when no walk is
// shown.
void Stage::moved(engine::Node*)
{
    wait(0.001f);
}
