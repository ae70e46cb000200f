// What floors 2 to 5 rebuild from the saved flags when they load.

#include "common/FloorScriptFixture.h"

namespace {

// One saved state and the whole command list load() must give for it. The lists are compared
// entire, so a changed order or an extra command fails just like a missing one.
struct LoadCase {
    int floor;
    std::vector<int> flags;
    Strings commands;
};

const Strings start = {"addGoldTo 0", "addItem 68"};

// Builds a full expected list: head, then tail, then the closing enterActiveState. after(start,
// {}) gives "addGoldTo 0", "addItem 68", "enterActiveState". head is copied first, so the shared
// start is not changed.
Strings after(const Strings& head, const Strings& tail)
{
    Strings all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    all.push_back("enterActiveState");
    return all;
}

} // namespace

class FloorLoadTest : public FloorScriptFixture<> {};

TEST_F(FloorLoadTest, EveryFlagStateIsRestored)
{
    const Strings floor5Start = after(start, {"addItem 3"});
    const std::vector<LoadCase> cases = {
        {2, {}, after(start, {})},
        {2, {1}, after(start, {"setHintEnabled true", "wait 0.01", "putObject 2", "changeObjectFrame 205 2"})},
        {3, {1}, after(start, {"addItem 2", "changeObjectFrame 141 2"})},
        // The potion was drunk: it comes and goes again, the rock stands aside, the stairs are out.
        {3, {1, 2}, after(start, {"addItem 2", "changeObjectFrame 141 2", "removeItem 2", "putObject 2", "moveTo 5 7 3"})},
        {4, {1}, after(start, {"changeObjectFrame 1 2"})},
        {4, {1, 2, 4, 6}, after(start, {"changeObjectFrame 1 2", "addItem 3", "changeObjectFrame 9 2",
                                        "changeObjectPassibility 9 true", "changeObjectFrame 8 2",
                                        "changeObjectPassibility 8 true"})},
        {4, {1, 2, 3, 4, 5, 6, 7},
         after(start, {"changeObjectFrame 1 2", "addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true",
                       "changeObjectFrame 9 2", "changeObjectPassibility 9 true", "changeObjectFrame 10 2",
                       "changeObjectPassibility 10 true", "changeObjectFrame 8 2", "changeObjectPassibility 8 true",
                       "putObject 2"})},
        {5, {}, floor5Start},
        {5, {5, 3}, after(start, {"addItem 3", "changeObjectFrame 9 2", "changeObjectPassibility 9 true", "addItem 6"})},
        {5, {1, 2, 3, 4, 6, 7},
         after(start, {"addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true", "changeObjectFrame 10 2",
                       "changeObjectPassibility 10 true", "addItem 4", "changeObjectFrame 142 2", "addItem 5",
                       "addItem 6", "putObject 2"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + ", " + std::to_string(c.flags.size()) + " flags");
        enterFloor(c.floor);
        setFlags(c.flags);
        Strings seen = play([&] { script->load(); });
        EXPECT_EQ(seen, c.commands);
    }
}
