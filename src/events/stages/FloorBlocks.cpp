#include "events/stages/FloorBlocks.h"

#include "events/GameEventStageAbstract.h"

namespace Kelo {

namespace {

using Queue = GameEventStageAbstract;

constexpr int directionDown = 1;
constexpr int effectClear = 1;
constexpr int frameOpenOrBroken = 2;

} // namespace

const char* FloorBlocks::floorMusic(int floor)
{
    if (floor <= 10) {
        return "bgm_30_21.mp3";
    }
    if (floor <= 20) {
        return "bgm_20_11.mp3";
    }
    return "bgm_10_1.mp3";
}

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
    Queue::pushWait(5, branch);
    Queue::pushBGMPlay(floorMusic(floor), branch);
}

void FloorBlocks::pushSmash(int hero, int m1, int m2, int pod, int flag, bool branch)
{
    Queue::pushMessage(m1, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushJump(hero, 40, branch);
    Queue::pushWait(0.2f, branch);
    Queue::pushSE("se_damage.mp3", branch);
    Queue::pushChangeObjectFrame(pod, frameOpenOrBroken, branch);
    Queue::pushChangeObjectPassibility(pod, true, branch);
    Queue::pushWait(0.5f, branch);
    Queue::pushMessage(m2, branch);
    Queue::pushFlag(flag, branch);
}

void FloorBlocks::pushOpenBox(int messageId, int flag, bool branch)
{
    Queue::pushMessage(messageId, branch);
    Queue::pushWait(0.2f, branch);
    Queue::pushSE("se_open.mp3", branch);
    Queue::pushChangeObjectFrame(objectIdBox, frameOpenOrBroken, branch);
    Queue::pushFlag(flag, branch);
}

} // namespace Kelo
