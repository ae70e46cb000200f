/*
 * Lets buttons move panels through their states and compares the whole row of panels with the
 * accepted patterns after each press. show fills panelStates in the order of gimic.panels, and a
 * button's distances use the same index, so the three must stay aligned. onTouchesBegan finds the
 * button, press moves the panels, and checkPattern leaves the matched event id in the shared
 * static for solved.
 */
#include "modules/GameEventModuleGimicInteractiveButtons.h"

#include "data/ModelGimicInteractiveButtons.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "modules/OverlayParts.h"

namespace Kelo {

namespace {

// A state moved on by a distance, kept within the panel's states whatever the distance.
int advanced(int state, int distance, int states)
{
    const int moved = state + distance;
    // Without a state count there is nothing to wrap to, and the remainder below would divide by
    // zero.
    if (states <= 0)
        return moved;
    // A remainder takes the sign of its left operand, so the count is added and the remainder
    // taken again. State 1 moved by -3 among 4 states gives -2, then 2.
    return (moved % states + states) % states;
}

} // namespace

GameEventModuleGimicInteractiveButtons* GameEventModuleGimicInteractiveButtons::create()
{
    return engine::createAutoreleased<GameEventModuleGimicInteractiveButtons>();
}

void GameEventModuleGimicInteractiveButtons::show(int floor, int id)
{
    gimic = ModelGimicInteractiveButtons::find(floor, id);
    if (!begin(id, gimic.gimicId))
        return;
    setDynamicCodeIfNeeded(floor, id);
    panelStates.clear();
    showPicture(gimic.SE);
    for (const InteractiveButtonStruct& button : gimic.buttons)
        addSprite(frameName("gimic_%d_%d_off.png", button.buttonId), button.point, tagButtonsStartFrom + button.buttonId);
    // Panels and buttons share one layer and are told apart by tag, so panel ids have to stay
    // below 400 to keep clear of the button tags.
    for (const InteractivePanelStruct& panel : gimic.panels) {
        panelStates.push_back(panel.defaultPattern);
        addSprite(frameName("gimic_%d_%d_%d.png", panel.panelId, panel.defaultPattern), panel.point,
                  tagPanelsStartFrom + panel.panelId);
    }
    open("GimicInteractiveButtons");
}

void GameEventModuleGimicInteractiveButtons::setDynamicCodeIfNeeded(int floor, int id)
{
    if (usesTodaysDate(floor, id) && !gimic.patterns.empty())
        setToTodaysDate(gimic.patterns.front().pattern);
}

void GameEventModuleGimicInteractiveButtons::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (!isTouchEnabled() || !isOpen || touches.empty())
        return;
    const engine::Vec2 point = touches.front()->getLocation();
    // Only buttons are searched, with the first touch; tapping a panel does nothing.
    for (const InteractiveButtonStruct& button : gimic.buttons) {
        engine::Sprite* sprite = buttonSprite(tagButtonsStartFrom + button.buttonId);
        if (sprite && sprite->getBoundingBox().containsPoint(point)) {
            press(button, sprite);
            return;
        }
    }
}

void GameEventModuleGimicInteractiveButtons::press(const InteractiveButtonStruct& button, engine::Sprite* sprite)
{
    playPress(gimic.SE);
    flash(sprite, frameName("gimic_%d_%d_off.png", button.buttonId), frameName("gimic_%d_%d_on.png", button.buttonId));
    // A button lists a distance per panel; panels past the end of its list stay as they are.
    for (std::size_t j = 0; j < gimic.panels.size() && j < button.panelChangeDistance.size(); ++j) {
        const int distance = button.panelChangeDistance[j];
        if (distance == 0)
            continue;
        const InteractivePanelStruct& panel = gimic.panels[j];
        // Distances 1, 0, 2 on panels showing 0, 3, 2 of 4 states each give 1, 3, 0. The state
        // moves even if the panel has no sprite, so the check still counts it.
        panelStates[j] = advanced(panelStates[j], distance, panel.patterns);
        if (engine::Sprite* panelSprite = buttonSprite(tagPanelsStartFrom + panel.panelId))
            OverlayParts::showFrame(panelSprite, frameName("gimic_%d_%d_%d.png", panel.panelId, panelStates[j]));
    }
    // Checked once all panels have moved, so a pattern that appears halfway through the loop does
    // not count.
    if (checkPattern())
        solved(succeededEventId);
}

bool GameEventModuleGimicInteractiveButtons::checkPattern()
{
    for (const PatternStruct& pattern : gimic.patterns) {
        if (shows(pattern.pattern, panelStates)) {
            succeededEventId = pattern.eventId;
            return true;
        }
    }
    return false;
}

} // namespace Kelo
