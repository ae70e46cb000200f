/*
 * Turns dials by touch and compares their faces with the accepted codes after each turn. dialFaces
 * runs parallel to gimic.reactCodes by index, so show empties it and adds one face per dial in the
 * same loop that places the sprites. A match leaves its event id in the shared static, from which
 * onTouchesBegan hands it to solved.
 */
#include "modules/GameEventModuleGimicCodeBreak.h"

#include "data/ModelGimicCodeBreak.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "modules/OverlayParts.h"

namespace Kelo {

GameEventModuleGimicCodeBreak* GameEventModuleGimicCodeBreak::create()
{
    return engine::createAutoreleased<GameEventModuleGimicCodeBreak>();
}

void GameEventModuleGimicCodeBreak::show(int floor, int id)
{
    gimic = ModelGimicCodeBreak::find(floor, id);
    if (!begin(id, gimic.gimicId))
        return;
    setDynamicCodeIfNeeded(floor, id);
    dialFaces.clear();
    showPicture(gimic.SE);
    for (const ReactCodeStruct& dial : gimic.reactCodes) {
        dialFaces.push_back(dial.defaultPattern);
        addSprite(frameName("gimic_%d_%d_%d.png", dial.buttonId, dial.defaultPattern), dial.point,
                  tagButtonStartFrom + dial.buttonId);
    }
    open("GimicCodeBreak");
}

void GameEventModuleGimicCodeBreak::setDynamicCodeIfNeeded(int floor, int id)
{
    // The empty test guards front(). Further codes stay accepted as listed.
    if (usesTodaysDate(floor, id) && !gimic.codes.empty())
        setToTodaysDate(gimic.codes.front().code);
}

void GameEventModuleGimicCodeBreak::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (!isTouchEnabled() || !isOpen || touches.empty())
        return;
    // Only the first touch counts, so two fingers landing together turn one dial.
    const engine::Vec2 point = touches.front()->getLocation();
    for (std::size_t i = 0; i < gimic.reactCodes.size(); ++i) {
        const ReactCodeStruct& dial = gimic.reactCodes[i];
        engine::Sprite* sprite = buttonSprite(tagButtonStartFrom + dial.buttonId);
        if (!sprite || !sprite->getBoundingBox().containsPoint(point))
            continue;
        playPress(gimic.SE);
        // A dial with 4 patterns shows faces 0 to 3: from 3 it steps to 4, which is out of range,
        // and returns to 0.
        if (++dialFaces[i] >= dial.patterns)
            dialFaces[i] = 0;
        OverlayParts::showFrame(sprite, frameName("gimic_%d_%d_%d.png", dial.buttonId, dialFaces[i]));
        if (checkCode())
            solved(succeededEventId);
        return;
    }
}

bool GameEventModuleGimicCodeBreak::checkCode()
{
    // Codes are tried in table order, so the first match decides which event follows.
    for (const CodeStruct& code : gimic.codes) {
        if (shows(code.code, dialFaces)) {
            succeededEventId = code.eventId;
            return true;
        }
    }
    return false;
}

} // namespace Kelo
