#include "modules/GameEventModuleGimicButtonOrder.h"

#include "data/ModelGimicButtonOrder.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "engine/TextForms.h"
#include "engine/Touch.h"
#include "modules/OverlayParts.h"
#include "stage/StagePicture.h"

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
    addLamps();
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
    if (const ButtonOrderStruct* order = enteredOrder()) {
        showEntry(true);
        solved(order->eventId);
    }
}

void GameEventModuleGimicButtonOrder::press(engine::Sprite* button, int buttonId, bool together)
{
    playPress(gimic.SE);
    const double now = engine::Clock::getInstance().nowSeconds();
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
    showEntry(false);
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

void GameEventModuleGimicButtonOrder::addLamps()
{
    std::size_t count = 0;
    for (const ButtonOrderStruct& order : gimic.buttonIdOrders)
        count = std::max(count, order.buttonIdOrder.size());
    if (count == 0 || gimic.reactButtons.empty())
        return;
    float left = 0, right = 0, bottom = 0;
    bool first = true;
    for (const ReactButtonStruct& button : gimic.reactButtons) {
        const engine::Vec2 p = engine::pointFromString(button.point);
        const engine::Sprite* sprite = buttonSprite(tagButtonStartFrom + button.buttonId);
        const engine::Size size = sprite ? sprite->getContentSize() : engine::Size();
        left = first ? p.x : std::min(left, p.x);
        right = first ? p.x + size.width : std::max(right, p.x + size.width);
        bottom = first ? p.y + size.height : std::max(bottom, p.y + size.height);
        first = false;
    }
    const std::string dark = frameName("gimic_%d_lamp_%d.png", 0);
    std::vector<engine::Sprite*> lamps;
    for (std::size_t place = 0; place < count; ++place)
        lamps.push_back(addSprite(dark, engine::Vec2(), tagLampStartFrom + static_cast<int>(place)));
    const float width = lamps.front()->getContentSize().width + lampGap;
    float x = (left + right - static_cast<float>(count) * width + lampGap) * 0.5f;
    for (engine::Sprite* lamp : lamps) {
        lamp->setPosition(pictureTopLeft() + engine::Vec2(x, -(bottom + lampRowGap)));
        x += width;
    }
}

void GameEventModuleGimicButtonOrder::showEntry(bool solved)
{
    std::vector<engine::Sprite*> lamps;
    while (engine::Sprite* lamp = buttonSprite(tagLampStartFrom + static_cast<int>(lamps.size())))
        lamps.push_back(lamp);
    const std::size_t shown = std::min(lamps.size(), enteredButtonIds.size());
    const auto latest = enteredButtonIds.end() - static_cast<std::ptrdiff_t>(shown);
    for (std::size_t place = 0; place < lamps.size(); ++place) {
        // A combined entry shows its latest press.
        const std::uint32_t entry = place < shown ? static_cast<std::uint32_t>(latest[static_cast<std::ptrdiff_t>(place)]) : 0u;
        const int buttonId = static_cast<int>(entry % 100u);
        OverlayParts::showFrame(lamps[place], solved ? StagePicture::format("gimic_%d_lamp_lit.png", gimicId)
                                                     : frameName("gimic_%d_lamp_%d.png", buttonId));
    }
}

} // namespace Kelo
