#pragma once
// Command blocks that recur across the floors, written once. Each appends its commands
// to the branch sequence when `branch` is true, else to the main sequence.

namespace Kelo {

class FloorBlocks {
public:
    // The up-stairs (object 2) appear: the hero jumps for joy, says message `messageId`,
    // faces the player, the clear fanfare and effect play, then the floor's music returns.
    static void pushStairs(int hero, int floor, int messageId, bool branch);

    // The hero smashes `pod` with the item: message m1, a jump and a crash, the pod
    // broken and passable, message m2, and `flag` remembers it.
    static void pushSmash(int hero, int m1, int m2, int pod, int flag, bool branch);

    // The floor's box (object 1) opens after message `messageId`; `flag` remembers it.
    static void pushOpenBox(int messageId, int flag, bool branch);

    // The music a floor plays: one tune per band of ten floors.
    static const char* floorMusic(int floor);

    static constexpr int objectIdStairs = 2;
    static constexpr int objectIdBox = 1;
};

} // namespace Kelo
