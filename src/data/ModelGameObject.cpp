#include "data/ModelGameObject.h"

#include "data/TableFile.h"

namespace Kelo {

engine::ValueVector ModelGameObject::getPlistContentArray(int stage)
{
    return TableFile::contentArray(table, stage);
}

GameObjectStruct ModelGameObject::modelize(const engine::ValueMap& entry)
{
    GameObjectStruct object;
    object.objectId = TableFile::integer(entry, columnObjectId);
    object.initialize = TableFile::flag(entry, columnInitialize);
    object.eventId = TableFile::integer(entry, columnEventId);
    object.type = TableFile::integer(entry, columnObjectType);
    object.defaultFrame = TableFile::integer(entry, columnDefaultFrame);
    // The shown frame is derived, not read: an entry with defaultFrame 3 starts with both frames
    // at 3.
    object.currentFrame = object.defaultFrame;
    object.passibility = TableFile::flag(entry, columnPassibility);
    object.address = engine::Vec2(static_cast<float>(TableFile::integer(entry, columnAddressX)),
                                  static_cast<float>(TableFile::integer(entry, columnAddressY)));
    return object;
}

GameObjectStruct ModelGameObject::find(int stage, int objectId)
{
    return TableFile::find<GameObjectStruct>(table, stage, columnObjectId, objectId, modelize);
}

std::vector<GameObjectStruct> ModelGameObject::initialObjectByStage(int stage)
{
    std::vector<GameObjectStruct> objects;
    engine::ValueVector read;
    const TableFile::Reading reading(TableFile::fileName(table, stage));
    for (const engine::Value& entry : TableFile::entries(table, stage, read)) {
        if (TableFile::flag(entry.asValueMap(), columnInitialize))
            objects.push_back(modelize(entry.asValueMap()));
    }
    return objects;
}

} // namespace Kelo
