#include "events/stages/FloorBlocks.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "engine/Random.h"
#include "events/GameEventStageAbstract.h"
#include "stage/FloorMusic.h"

#include <algorithm>

namespace Kelo {

namespace {

using Queue = GameEventStageAbstract;

} // namespace

// The player is held by reference and must outlive this object; the floors keep both as locals of
// one handler.
bool FloorBlocks::Flags::operator()(int flag) const
{
    return ModelPlayer::isFlaged(player, flag);
}

void FloorBlocks::pushFloorStart(int gold, bool branch)
{
    Queue::pushAddGoldTo(gold, branch);
    Queue::pushAddItem(itemBoots, branch);
}

bool FloorBlocks::pushItemPicture(int itemId, std::initializer_list<std::pair<int, int>> pictures, bool branch)
{
    if (itemId == itemBoots) {
        Queue::pushAccessibleImage(imageIdBoots, branch);
        return true;
    }
    for (const auto& [item, image] : pictures) {
        if (item == itemId) {
            Queue::pushAccessibleImage(image, branch);
            return true;
        }
    }
    return false;
}

// The character is not sent away here: the caller adds its own hint messages and then pushHideBBA.
void FloorBlocks::pushHintOpening(int greeting, int afterAd, bool branch)
{
    Queue::pushShowBBA(branch);
    Queue::pushMessage(greeting, branch);
    Queue::pushAdFullScreen(branch);
    Queue::pushMessage(afterAd, branch);
}

void FloorBlocks::pushHintRun(int first, int last, bool branch)
{
    Queue::pushShowBBA(branch);
    // Both ends are included: 55 to 59 gives five messages, and a `first` above `last` gives none.
    for (int message = first; message <= last; ++message) {
        Queue::pushMessage(message, branch);
    }
}

void FloorBlocks::pushOneOf(const std::vector<int>& messageIds, bool branch)
{
    // Besides skipping an empty list, this keeps the modulo below from dividing by zero. With
    // three ids the remainder is 0, 1 or 2, a valid index each time.
    if (!messageIds.empty()) {
        Queue::pushMessage(messageIds[engine::Random::next() % messageIds.size()], branch);
    }
}

// Sets no flag itself, so the caller must queue one or the stairs will be gone after the next
// load.
void FloorBlocks::pushStairs(int hero, int floor, int messageId, bool branch)
{
    Queue::pushAddObject(objectIdStairs, branch);
    Queue::pushJump(hero, 60, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushMessage(messageId, branch);
    Queue::pushTurn(hero, directionDown, branch);
    Queue::pushBGMStop(branch);
    Queue::pushSE("se_clear.mp3", branch);
    Queue::pushSpecificEffect(effectClear, hero, branch);
    // Holds the queue while the fanfare and effect play; without it the floor's music would start
    // over them.
    Queue::pushWait(5, branch);
    Queue::pushBGMPlay(FloorMusic::forFloor(floor), branch);
}

void FloorBlocks::pushStairsAfterRumble(int hero, int floor, int rumble, int stairsMessage, int flag, bool branch)
{
    Queue::pushWait(0.5f, branch);
    Queue::pushMessage(rumble, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushSE("se_heavy.mp3", branch);
    pushStairs(hero, floor, stairsMessage, branch);
    // Queued last, so the stairs are remembered only once their scene has run to its end.
    Queue::pushFlag(flag, branch);
}

void FloorBlocks::pushStairsAfterMessage(int hero, int floor, int messageId, int stairsMessage, int flag, bool branch)
{
    Queue::pushMessage(messageId, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushSE("se_heavy.mp3", branch);
    pushStairs(hero, floor, stairsMessage, branch);
    Queue::pushFlag(flag, branch);
}

void FloorBlocks::pushHammerBlow(int hero, int messageId, bool branch)
{
    Queue::pushMessage(messageId, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushJump(hero, 40, branch);
    Queue::pushWait(0.2f, branch);
    Queue::pushSE("se_damage.mp3", branch);
}

void FloorBlocks::pushSmash(int hero, int m1, int m2, int pod, int flag, bool branch)
{
    pushHammerBlow(hero, m1, branch);
    Queue::pushChangeObjectFrame(pod, frameOpen, branch);
    Queue::pushChangeObjectPassibility(pod, true, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushMessage(m2, branch);
    Queue::pushFlag(flag, branch);
}

// The result points into the caller's vector and is valid only while that vector lives unchanged.
const FloorBlocks::Pod* FloorBlocks::findPod(const std::vector<Pod>& pods, int eventId)
{
    const auto found = std::find_if(pods.begin(), pods.end(), [&](const Pod& pod) { return pod.eventId == eventId; });
    return found == pods.end() ? nullptr : &*found;
}

void FloorBlocks::pushBrokenPods(const PlayerStruct& player, const std::vector<Pod>& pods, bool branch)
{
    for (const Pod& pod : pods) {
        if (ModelPlayer::isFlaged(player, pod.flag)) {
            Queue::pushChangeObjectFrame(pod.objectId, frameOpen, branch);
            Queue::pushChangeObjectPassibility(pod.objectId, true, branch);
        }
    }
}

void FloorBlocks::pushExchange(std::initializer_list<int> given, int taken, int imageId, int messageId, int flag)
{
    for (int item : given) {
        Queue::pushRemoveItem(item, Queue::mainSequence);
    }
    // Appended behind whatever the main sequence already holds, after the given items have left
    // the strip.
    Queue::pushAddItem(taken, Queue::mainSequence);
    Queue::pushSimpleImage(imageId, Queue::mainSequence);
    Queue::pushMessage(messageId, Queue::mainSequence);
    Queue::pushFlag(flag, Queue::mainSequence);
}

void FloorBlocks::pushStairsIfOut(const PlayerStruct& player, int flag, bool branch)
{
    if (ModelPlayer::isFlaged(player, flag)) {
        Queue::pushAddObject(objectIdStairs, branch);
    }
}

void FloorBlocks::pushOpenBox(int messageId, int flag, bool branch)
{
    Queue::pushMessage(messageId, branch);
    Queue::pushWait(0.2f, branch);
    Queue::pushSE("se_open.mp3", branch);
    Queue::pushChangeObjectFrame(objectIdBox, frameOpen, branch);
    Queue::pushFlag(flag, branch);
}

} // namespace Kelo
