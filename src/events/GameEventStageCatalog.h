#pragma once
// The floor scripts by floor number: the one place that knows which class plays which floor.

namespace Kelo {

class GameEventStageAbstract;

class GameEventStageCatalog {
public:
    // A new, autoreleased script for `floor`; null when no floor of that number has one.
    static GameEventStageAbstract* create(int floor);
};

} // namespace Kelo
