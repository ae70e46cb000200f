/*
 * Collects presses in a growing list and compares the end of that list with the accepted orders.
 * onTouchesBegan maps touches to buttons, press adds an entry or merges into the last one, and a
 * match from enteredOrder goes to solved. The comparison runs once per event, after its touches
 * are recorded, so fingers landing together are merged before they are judged. The list is emptied
 * by show, but the time of the latest press is static and outlives an opening.
 */
#include "modules/GameEventModuleGimicButtonOrder.h"

#include "data/ModelGimicButtonOrder.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "modules/OverlayParts.h"

#include <algorithm>
#include <cstdint>

namespace Kelo {

namespace {

// Joins a press to the entry it came together with. Long runs of joined presses wrap
// around rather than overflow.
int combined(int entry, int buttonId)
{
    // Entry 3 joined by button 7 gives 307, and button 2 joined to that gives 30702. Unsigned
    // arithmetic is used because signed overflow is undefined.
    return static_cast<int>(static_cast<std::uint32_t>(entry) * 100u + static_cast<std::uint32_t>(buttonId));
}

} // namespace

double GameEventModuleGimicButtonOrder::lastButtonTappedTime = 0;

GameEventModuleGimicButtonOrder* GameEventModuleGimicButtonOrder::create()
{
    return engine::createAutoreleased<GameEventModuleGimicButtonOrder>();
}

void GameEventModuleGimicButtonOrder::show(int floor, int id)
{
    gimic = ModelGimicButtonOrder::find(floor, id);
    if (!begin(id, gimic.gimicId))
        return;
    enteredButtonIds.clear();
    showPicture(gimic.SE);
    for (const ReactButtonStruct& button : gimic.reactButtons)
        addSprite(frameName("gimic_%d_%d_off.png", button.buttonId), button.point, tagButtonStartFrom + button.buttonId);
    open("GimicButtonOrder");
}

engine::Sprite* GameEventModuleGimicButtonOrder::getSpriteByPoint(engine::Vec2 point) const
{
    // Where buttons overlap, the one listed first in the table is taken.
    for (const ReactButtonStruct& button : gimic.reactButtons)
        if (engine::Sprite* sprite = buttonSprite(tagButtonStartFrom + button.buttonId))
            if (sprite->getBoundingBox().containsPoint(point))
                return sprite;
    return nullptr;
}

void GameEventModuleGimicButtonOrder::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (!isTouchEnabled() || !isOpen)
        return;
    // The first press of an event joins an earlier entry only by the clock; later presses of the
    // same event join whatever the time.
    bool pressedInThisEvent = false;
    for (const engine::Touch* touch : touches) {
        engine::Sprite* button = getSpriteByPoint(touch->getLocation());
        if (!button)
            continue;
        const int buttonId = button->getTag() - tagButtonStartFrom;
        // A lit one-way button ends the whole event, unheard and unchecked.
        if (gimic.oneWay && std::find(enteredButtonIds.begin(), enteredButtonIds.end(), buttonId) != enteredButtonIds.end())
            return;
        press(button, buttonId, pressedInThisEvent);
        pressedInThisEvent = true;
    }
    if (const ButtonOrderStruct* order = enteredOrder())
        solved(order->eventId);
}

void GameEventModuleGimicButtonOrder::press(engine::Sprite* button, int buttonId, bool together)
{
    playPress(gimic.SE);
    const double now = engine::Clock::getInstance().nowSeconds();
    // The empty test guards back() and keeps a time left by an earlier opening from mattering to
    // the first press. Buttons 4 and 5 pressed 0.04 s apart become 405; button 6 another 0.04 s
    // later makes 40506, because each press renews the time.
    if (!enteredButtonIds.empty() && (together || now - lastButtonTappedTime <= tapEntryThreshold))
        enteredButtonIds.back() = combined(enteredButtonIds.back(), buttonId);
    else
        enteredButtonIds.push_back(buttonId);
    lastButtonTappedTime = now;

    button->stopAllActions();
    if (gimic.oneWay)
        OverlayParts::showFrame(button, frameName("gimic_%d_%d_on.png", buttonId));
    else
        flash(button, frameName("gimic_%d_%d_off.png", buttonId), frameName("gimic_%d_%d_on.png", buttonId));
}

// The pointer leads into gimic, so it is good only until that record is replaced.
const ButtonOrderStruct* GameEventModuleGimicButtonOrder::enteredOrder() const
{
    const std::size_t entered = enteredButtonIds.size();
    for (const ButtonOrderStruct& order : gimic.buttonIdOrders) {
        const std::size_t length = order.buttonIdOrder.size();
        // Only the tail is compared: entries 5, 1, 2, 3 match the order 1, 2, 3, but a further 4
        // would not. The length test keeps the start iterator inside the list.
        if (length <= entered && std::equal(order.buttonIdOrder.begin(), order.buttonIdOrder.end(),
                                            enteredButtonIds.end() - static_cast<std::ptrdiff_t>(length)))
            return &order;
    }
    return nullptr;
}

} // namespace Kelo
