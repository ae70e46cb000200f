#pragma once
// A floor script fixture that also checks what a floor's load plays from saved flags.

#include "common/FloorScriptFixture.h"

class FloorLoadFixture : public FloorScriptFixture<> {
protected:
    // One saved flag state and what the floor's own part of the load plays for it.
    struct LoadCase {
        std::vector<int> flags;
        Strings commands;
    };

    // Loads floor `floor` in each case's flag state and compares what it plays: the floor's
    // gold and the boots, the case's commands, then the stage active again.
    void expectLoads(int floor, const std::vector<LoadCase>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.flags.size()) + " flags");
            enterFloor(floor);
            setFlags(c.flags);
            Strings expected = {"addGoldTo 0", "addItem 68"};
            expected.insert(expected.end(), c.commands.begin(), c.commands.end());
            expected.push_back("enterActiveState");
            EXPECT_EQ(play([&] { script->load(); }), expected);
        }
    }
};
