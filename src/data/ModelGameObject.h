#pragma once
// The object table of a floor: the hero, people and things the stage places.

#include <string>
#include <vector>

#include "data/GameObjectStruct.h"
#include "engine/Value.h"

namespace Kelo {

class ModelGameObject {
public:
    static constexpr const char* table = "object";
    static constexpr const char* columnObjectId = "objectId";
    static constexpr const char* columnInitialize = "initialize";
    static constexpr const char* columnEventId = "eventId";
    static constexpr const char* columnObjectType = "type";
    static constexpr const char* columnDefaultFrame = "defaultFrame";
    static constexpr const char* columnCurrentFrame = "currentFrame"; // never read: a record starts on its default frame
    static constexpr const char* columnPassibility = "passibility";
    static constexpr const char* columnAddressX = "addressX";
    static constexpr const char* columnAddressY = "addressY";

    static engine::ValueVector getPlistContentArray(int stage);           // the floor's "object_<stage>.plist"
    static GameObjectStruct modelize(const engine::ValueMap& entry);      // one entry as a record
    static GameObjectStruct find(int stage, int objectId);                // first entry with that id; objectId -1 when none
    static std::vector<GameObjectStruct> initialObjectByStage(int stage); // entries placed at load, in file order
};

} // namespace Kelo
