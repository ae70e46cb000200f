#pragma once
// The saved progress: the one row of the players table, copied by value.

#include <string>

namespace Kelo {

struct PlayerStruct {
    int id = 0;              // row id, the key of every update
    std::string name;        // created empty, never changed
    int currentStage = 0;    // floor being played, 1-31; 0 before the first floor
    int completedStages = 0; // highest floor cleared, 0 for none
    int currentFlags = 0;    // progress flags of the current floor, flag n is bit n
    int gold = 0;
    std::string createdAt; // local creation time, "YYYY/MM/DD hh:mm:ss"
};

} // namespace Kelo
