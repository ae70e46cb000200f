// Floor 1 from a new game to its stairs through the real window loop, once with the keyboard
// alone and once with SDL's virtual gamepad alone: the focus is steered to each thing to press.

#include "DesktopSessionFixture.h"

#include "data/GameObjectStruct.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/Node.h"

namespace {

class DesktopPlayThroughTest : public DesktopSessionFixture {
protected:
    // The controls one play uses: a way to move the focus a step towards a point, press, close.
    struct Hands {
        std::function<void(const engine::Vec2&)> towards;
        std::function<void()> press;
        std::function<void()> close;
    };

    const void* objectKey(int id) const
    {
        const Kelo::GameObjectStruct* record = RunnerProbe::object(id);
        return record;
    }
    const void* itemKey(int id) const
    {
        Stage* stage = RunnerProbe::stage();
        engine::Node* strip = stage ? stage->getChildByTag(Stage::tagItemList) : nullptr;
        engine::Node* scroll = strip ? strip->getChildByTag(Kelo::StageItemList::tagCliper)->getChildByTag(Kelo::StageItemList::tagScroll) : nullptr;
        return scroll ? scroll->getChildByTag(Kelo::StageItemList::tagItemSpriteStartFrom + id) : nullptr;
    }
    // Presses until no message is left open, as a player reads through them.
    void readThrough(const Hands& hands)
    {
        for (int i = 0; i < 30 && !settleQuickly(); ++i)
            hands.press();
    }
    bool settleQuickly()
    {
        if (!settle(5.0))
            return false;
        Stage* stage = RunnerProbe::stage();
        return !stage || !RunnerProbe::openOverlay(*stage, "Message");
    }
    void pressOn(const void* key, const Hands& hands)
    {
        ASSERT_TRUE(key);
        ASSERT_TRUE(focusOn(key, hands.towards)) << "the focus never reached it";
        hands.press();
    }

    void playFloorOne(const Hands& hands)
    {
        ASSERT_TRUE(settle());
        ASSERT_EQ(scene(), "Title");
        pressOn(RunnerFinder::picture("title_button_start_off.png"), hands);
        ASSERT_TRUE(settle());
        // The prologue: its only button skips it.
        for (int i = 0; i < 5 && scene() != "Stage"; ++i) {
            hands.press();
            settle();
        }
        ASSERT_EQ(scene(), "Stage");
        ASSERT_TRUE(RunnerFinder::picture("instruction_close_off.png")) << "the how-to card opens first";
        hands.close();
        ASSERT_TRUE(settle());
        ASSERT_FALSE(RunnerFinder::picture("instruction_close_off.png"));

        pressOn(objectKey(1), hands); // the chest opens
        readThrough(hands);
        pressOn(objectKey(1), hands); // and shows the note
        readThrough(hands);
        Stage* stage = RunnerProbe::stage();
        ASSERT_TRUE(stage && RunnerProbe::openOverlay(*stage, "SimpleImage"));
        hands.press(); // any press puts the note away
        readThrough(hands);
        ASSERT_TRUE(RunnerProbe::object(2)) << "the stairs came out";

        pressOn(itemKey(1), hands); // the note from the strip, then closed again
        hands.press();
        settle();
        ASSERT_TRUE(RunnerProbe::openOverlay(*RunnerProbe::stage(), "AccessibleImage"));
        hands.close();
        settle();
        ASSERT_TRUE(RunnerProbe::openOverlays(*RunnerProbe::stage()).empty());

        pressOn(objectKey(2), hands);
        readThrough(hands);
        for (int i = 0; i < 60 && scene() == "Stage"; ++i)
            run(10);
        EXPECT_EQ(scene(), "Interval") << "floor 1 is done";
    }
};

} // namespace

TEST_F(DesktopPlayThroughTest, FloorOneWithTheKeyboardAlone)
{
    Hands keys;
    keys.towards = [this](const engine::Vec2&) { key(SDLK_TAB); };
    keys.press = [this] { key(SDLK_RETURN); };
    keys.close = [this] { key(SDLK_ESCAPE); };
    ASSERT_TRUE(start()) << said_.str();
    playFloorOne(keys);
}

TEST_F(DesktopPlayThroughTest, FloorOneWithAGamepadAlone)
{
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1; // every button and axis of a standard pad
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.name = "vortalis test pad";
    // The hidden test window never has the focus, and SDL keeps pads from windows without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(start()) << said_.str();
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    run(2);
    ASSERT_EQ(session_->controls().gamepadCount(), 1u) << "the pad plugged in while the game runs is taken";
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(stick || (stick = SDL_JoystickOpen(index)));
    auto button = [this, stick](SDL_GameControllerButton which) {
        SDL_JoystickSetVirtualButton(stick, which, SDL_PRESSED);
        run(2);
        SDL_JoystickSetVirtualButton(stick, which, SDL_RELEASED);
        run(3);
    };
    Hands pad1;
    pad1.towards = [this, button](const engine::Vec2& goal) {
        const engine::Vec2 from = focusCentre();
        if (from.x < 0) {
            button(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // the first push focuses the first button
            return;
        }
        const engine::Vec2 way = goal - from;
        if (std::abs(way.y) >= std::abs(way.x))
            button(way.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        else
            button(way.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    };
    pad1.press = [button] { button(SDL_CONTROLLER_BUTTON_A); };
    pad1.close = [button] { button(SDL_CONTROLLER_BUTTON_B); };
    playFloorOne(pad1);
    SDL_JoystickDetachVirtual(index);
    run(2);
    EXPECT_EQ(session_->controls().gamepadCount(), 0u) << "the pad pulled out is let go";
}
