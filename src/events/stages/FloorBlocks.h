#pragma once
// Command blocks that recur across the floors, written once. Each appends its commands
// to the branch sequence when `branch` is true, else to the main sequence.

#include "data/GameIds.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace Kelo {

struct PlayerStruct;

class FloorBlocks {
public:
    // A pot the hero can smash: the event a tap on it starts, its object, and the flag that
    // remembers it broken.
    struct Pod {
        int eventId;
        int objectId;
        int flag;
    };

    // Which flags `player` holds, asked one at a time while a floor builds its sequence.
    struct Flags {
        const PlayerStruct& player;
        bool operator()(int flag) const;
    };

    // The up-stairs (object 2) appear: the hero jumps for joy, says message `messageId`,
    // faces the player, the clear fanfare and effect play, then the floor's music returns.
    static void pushStairs(int hero, int floor, int messageId, bool branch);

    // The hero swings the hammer: message `messageId`, a pause, a jump and the crash. What the
    // blow does is up to the caller.
    static void pushHammerBlow(int hero, int messageId, bool branch);

    // The hero smashes `pod` with the item: message m1, a jump and a crash, the pod
    // broken and passable, message m2, and `flag` remembers it.
    static void pushSmash(int hero, int m1, int m2, int pod, int flag, bool branch);

    // The pod of `eventId` among `pods`; null when the event is not a pod's.
    static const Pod* findPod(const std::vector<Pod>& pods, int eventId);

    // The pods that `player`'s flags remember smashed are shown broken and can be walked over.
    static void pushBrokenPods(const PlayerStruct& player, const std::vector<Pod>& pods, bool branch);

    // A heavy rumble before the stairs: message `rumble`, the rumble sound, then the stairs
    // with message `stairsMessage`, and `flag` remembers them out.
    static void pushStairsAfterRumble(int hero, int floor, int rumble, int stairsMessage, int flag, bool branch);

    // Message `messageId`, a short pause and the rumble sound, then the stairs with message
    // `stairsMessage`, and `flag` remembers them out.
    static void pushStairsAfterMessage(int hero, int floor, int messageId, int stairsMessage, int flag, bool branch);

    // On entering a floor, the up-stairs stand again when `flag` remembers them out.
    static void pushStairsIfOut(const PlayerStruct& player, int flag, bool branch);

    // The floor's box (object 1) opens after message `messageId`; `flag` remembers it.
    static void pushOpenBox(int messageId, int flag, bool branch);

    // The start of every load: the floor's gold, then the hero's boots, carried on every floor.
    static void pushFloorStart(int gold, bool branch);

    // The close-up of a tapped item: the boots' picture, or the one `pictures` pairs with the
    // item as {itemId, imageId}. False when the item has no picture on this floor.
    static bool pushItemPicture(int itemId, std::initializer_list<std::pair<int, int>> pictures, bool branch);

    // The hint character comes in, says `greeting`, shows the full-screen ad, then says `afterAd`.
    static void pushHintOpening(int greeting, int afterAd, bool branch);

    // The hint character comes in and says messages `first` to `last` in order.
    static void pushHintRun(int first, int last, bool branch);

    // One of `messageIds`, drawn with the process-wide random generator (uniformly modulo the
    // list's length). Nothing when the list is empty.
    static void pushOneOf(const std::vector<int>& messageIds, bool branch);

    // Items traded or fitted together inside a close-up. Appended to the main sequence, so it
    // plays once the picture has closed: `given` leave the strip, `taken` joins it and is
    // shown as picture `imageId`, message `messageId` follows, and `flag` remembers it.
    static void pushExchange(std::initializer_list<int> given, int taken, int imageId, int messageId, int flag);

    static constexpr int imageIdBoots = 124;
};

} // namespace Kelo
