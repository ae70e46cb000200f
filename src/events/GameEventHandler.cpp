#include "events/GameEventHandler.h"

#include "events/GameEventStageAbstract.h"
#include "events/GameEventStageCatalog.h"

namespace Kelo {

GameEventStageAbstract* GameEventHandler::instance = nullptr;

GameEventStageAbstract* GameEventHandler::getEventInstance(int floor)
{
    if (instance == nullptr) {
        instance = GameEventStageCatalog::create(floor);
        // For a floor without a script instance stays null, so the next call asks the catalog
        // again.
        if (instance != nullptr) {
            instance->retain();
        }
    }
    return instance;
}

void GameEventHandler::releaseEventInstance()
{
    if (instance != nullptr) {
        instance->release();
        instance = nullptr;
    }
}

void GameEventHandler::clearEventSequence()
{
    GameEventStageAbstract::currentSequence = 0;
    GameEventStageAbstract::currentBranchSequence = 0;
    GameEventStageAbstract::branchEventSequence.clear();
    GameEventStageAbstract::eventSequence.clear();
}

} // namespace Kelo
