#pragma once
// One object of a floor (the hero, a person or a thing), copied by value.

#include "engine/Geometry.h"

namespace Kelo {

struct GameObjectStruct {
    int objectId = -1;        // 0 the hero, -1 no object
    bool initialize = false;  // placed when the floor loads
    int eventId = 0;          // > 0 starts that floor-script event
    int type = 0;             // 1 thing, 2 person, other: no picture
    int defaultFrame = 1;     // a thing's frame or a person's facing when placed
    int currentFrame = 1;     // the frame or facing shown now
    bool passibility = false; // the hero may walk through its cell
    engine::Vec2 address;     // (column, row) on the grid
};

} // namespace Kelo
