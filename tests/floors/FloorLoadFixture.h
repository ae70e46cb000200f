#pragma once
// A floor script fixture that also checks what a floor's load plays from saved flags.

#include "common/FloorScriptFixture.h"

template <class Script = Kelo::GameEventStageAbstract>
class FloorLoadFixture : public FloorScriptFixture<Script> {
protected:
    // One saved flag state and what the floor's own part of the load plays for it.
    struct LoadCase {
        std::vector<int> flags;
        Strings commands;
    };

    // Loads the script in each case's flag state and compares what it plays: `start`, the
    // case's commands, then the stage active again.
    void expectLoads(const Strings& start, const std::vector<LoadCase>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.flags.size()) + " flags");
            this->setFlags(c.flags);
            Strings expected = start;
            expected.insert(expected.end(), c.commands.begin(), c.commands.end());
            expected.push_back("enterActiveState");
            EXPECT_EQ(this->play([&] { this->script->load(); }), expected);
        }
    }

    // The same for floor `floor`, entered afresh for each case, whose load starts with no gold
    // of its own and the boots.
    void expectLoads(int floor, const std::vector<LoadCase>& cases)
    {
        for (const auto& c : cases) {
            this->enterFloor(floor);
            expectLoads({"addGoldTo 0", "addItem 68"}, {c});
        }
    }
};
