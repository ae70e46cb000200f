// The stage's objects: drawing records, placing and removing them, their frames, depth,
// passability and addresses, and the lookups that walking and scripts rest on.

#include "stage/Stage.h"

#include "data/ModelGameObject.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "stage/Atlas.h"
#include "stage/StagePicture.h"

#include <algorithm>

using Kelo::GameObjectStruct;
using Kelo::StagePicture;

namespace {

// Stands in for a missing record so that the lookup below can return a reference. All misses share
// it.
GameObjectStruct noObject;

std::vector<GameObjectStruct>::iterator findRecord(int objectId)
{
    // The iterator points into the shared vector and is no longer valid once a record is added or
    // erased.
    return std::find_if(Stage::objects.begin(), Stage::objects.end(),
                        [objectId](const GameObjectStruct& record) { return record.objectId == objectId; });
}

bool isOnFloor(int objectId)
{
    return findRecord(objectId) != Stage::objects.end();
}

} // namespace

// Only draws: the record and the terrain are the business of putObjectWithObjectId. Depth follows
// the row, so in row 7 a blocking thing gets 507 and a walkable one 506.
void Stage::putObjectWithStruct(const GameObjectStruct& record, engine::Node* parent)
{
    engine::Sprite* sprite = StagePicture::fromFrame(
        StagePicture::format("object_%d_%d.png", record.objectId, record.defaultFrame), Kelo::Atlas::cellSize());
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->setPosition(cellPosition(record.address));
    // A walkable thing draws one lower than a blocking thing or a person in its row.
    parent->addChild(sprite, static_cast<int>(record.address.y + 500.0f - (record.passibility ? 1.0f : 0.0f)),
                     tagObjectStartFrom + record.objectId);
}

void Stage::putPersonWithStruct(const GameObjectStruct& record, engine::Node* parent)
{
    engine::Sprite* sprite = StagePicture::fromFrame(
        StagePicture::personFrame(record.objectId, record.defaultFrame, 1), Kelo::Atlas::cellSize());
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->setPosition(cellPosition(record.address));
    parent->addChild(sprite, static_cast<int>(record.address.y + 500.0f), tagObjectStartFrom + record.objectId);
    // walk is given just the id, so it is called once the sprite is attached under its tag.
    walk(record.objectId);
}

void Stage::putObjectWithObjectId(int objectId)
{
    const GameObjectStruct record = Kelo::ModelGameObject::find(static_cast<int>(stage), objectId);
    if (record.objectId == -1)
        return;
    // The record goes in before anything is drawn, because lookups by id search this list.
    objects.push_back(record);
    // A blocking object closes its cell, while a walkable one leaves the map's value alone. A type
    // other than 1 or 2 still gets its record and terrain but no sprite.
    if (!record.passibility)
        setTerrainAt(record.address, 0);
    if (record.type == 1)
        putObjectWithStruct(record, getFieldLayer());
    else if (record.type == 2)
        putPersonWithStruct(record, getFieldLayer());
}

void Stage::removeObjectWithObjectId(int objectId)
{
    auto record = findRecord(objectId);
    if (record == objects.end())
        return;
    getFieldLayer()->removeChildByTag(tagObjectStartFrom + objectId);
    // The record is still needed for its address here, so it is erased last. A walkable object
    // never closed its cell, and the terrain is left as it is.
    if (!record->passibility)
        setTerrainAt(record->address, 1);
    objects.erase(record);
}

void Stage::animateObjectWithObjectId(int objectId, std::vector<int> frames, float delay, int loops)
{
    engine::Sprite* sprite = getObjectSprite(objectId);
    if (!isOnFloor(objectId) || !sprite)
        return;
    std::vector<std::string> names;
    for (int frame : frames)
        names.push_back(StagePicture::format("object_%d_%d.png", objectId, frame));
    // Stops whatever the sprite is running, a jump included, so that two animations do not set its
    // frame in turn.
    sprite->stopAllActions();
    // A count below 1 becomes 0, which runFrames takes as endless.
    runFrames(sprite, names, delay, loops < 1 ? 0 : loops);
}

void Stage::changeObjectFrameWithObjectId(int objectId, int frame)
{
    auto record = findRecord(objectId);
    if (record == objects.end())
        return;
    // The record takes the new frame even when there is no sprite or no such picture; the screen
    // then keeps what it showed.
    record->currentFrame = frame;
    if (engine::Sprite* sprite = getObjectSprite(objectId))
        if (engine::SpriteFrame* shown = StagePicture::frame(StagePicture::format("object_%d_%d.png", objectId, frame)))
            sprite->setSpriteFrame(shown);
}

void Stage::changeObjectZOrderWithObjectId(int objectId, int z)
{
    if (!isOnFloor(objectId))
        return;
    // z is used as given, without the 500 added on placing, so a script that wants the depth of
    // row 7 passes 507.
    if (engine::Sprite* sprite = getObjectSprite(objectId))
        sprite->setLocalZOrder(z);
}

void Stage::changeObjectPassibilityWithObjectId(int objectId, bool passable)
{
    auto record = findRecord(objectId);
    if (record == objects.end())
        return;
    const bool was = record->passibility;
    record->passibility = passable;
    // The object's passability overrides whatever the map said for its cell.
    setTerrainAt(record->address, passable ? 1 : 0);
    if (engine::Sprite* sprite = getObjectSprite(objectId))
        sprite->setLocalZOrder(sprite->getLocalZOrder() + (was == passable ? 0 : passable ? -1
                                                                                          : 1));
}

void Stage::changeObjectAddressWithObjectId(int objectId, engine::Vec2 address)
{
    auto record = findRecord(objectId);
    if (record != objects.end()) {
        // The old cell is opened before the new one is closed. In the other order, a blocking
        // object sent to the cell it already stands on would leave that cell open.
        setTerrainAt(record->address, 1);
        record->address = address;
        if (!record->passibility)
            setTerrainAt(address, 0);
        if (engine::Sprite* sprite = getObjectSprite(objectId))
            sprite->setPosition(cellPosition(Kelo::Atlas::indexToAddress(Kelo::Atlas::addressToIndex(address))));
    }
    // The queue waits for this command, so it goes on even when nothing moved.
    moved();
}

void Stage::jump(int objectId, float height)
{
    if (!isOnFloor(objectId))
        return;
    if (engine::Sprite* sprite = getObjectSprite(objectId))
        sprite->runAction(engine::JumpBy::create(0.2f, engine::Vec2(0.0f, 0.0f), height, 1));
}

GameObjectStruct& Stage::getLoadedGameObjectStructByObjectId(int objectId)
{
    auto record = findRecord(objectId);
    // This is the live record, so changes through the reference reach the floor. It must not be
    // kept across adding or removing objects, which can move the records.
    if (record != objects.end())
        return *record;
    // Cleared on every miss, so nothing a caller wrote into it earlier shows up again.
    noObject = GameObjectStruct();
    noObject.objectId = -1;
    return noObject;
}

GameObjectStruct Stage::getHeroStruct()
{
    // Returned by value, so changing the result does not move or alter the hero; an objectId of -1
    // means there is no hero record.
    return getLoadedGameObjectStructByObjectId(heroId);
}

GameObjectStruct Stage::getObjectStructAtAddress(engine::Vec2 address)
{
    GameObjectStruct concerned;
    concerned.objectId = -1;
    concerned.eventId = 0;
    for (const GameObjectStruct& record : objects) {
        // The hero is passed over, so standing on a cell does not hide what else is there.
        if (record.objectId == heroId || !Kelo::Atlas::isSameAddress(record.address, address))
            continue;
        concerned = record;
        // The first record with an event wins; failing that, the last one at the address is
        // returned. Events 0, 5 and 9 in one cell give the record with 5. An empty cell gives
        // objectId -1.
        if (concerned.eventId > 0)
            break;
    }
    return concerned;
}

// Plays sheet frames on node, delay seconds each, `loops` times or for ever when loops is 0.
// Frames missing from the sheets are reported and left out.
void Stage::runFrames(engine::Node* node, const std::vector<std::string>& frameNames, float delay, int loops, int tag)
{
    std::vector<engine::SpriteFrame*> frames;
    for (const std::string& name : frameNames)
        if (engine::SpriteFrame* frame = StagePicture::frame(name))
            frames.push_back(frame);
    // With no usable frame the node is left as it is and no action starts.
    if (frames.empty())
        return;
    // A positive count is handled by the animation itself; for 0 it holds a single pass, which is
    // repeated below.
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(frames, delay, loops > 0 ? static_cast<unsigned>(loops) : 1u);
    engine::ActionInterval* action = engine::Animate::create(animation);
    // An endless loop of a timeless animation would never let the frame end.
    if (loops == 0 && animation->getDuration() > 0.0f)
        action = engine::RepeatForever::create(action);
    // Set after the wrapping, so that the tag belongs to the action the node really runs, the
    // endless repeat included. -1 leaves the action untagged.
    if (tag != -1)
        action->setTag(tag);
    node->runAction(action);
}
