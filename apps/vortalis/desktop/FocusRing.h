#pragma once
// The keyboard's and the gamepad's focus: a visible frame over one of the buttons a finger could
// press on the screen now (the buttons of the top overlay only, or of the screen when none is
// open: menus, the stage's things, the item strip, floor select's floors). Arrow keys move it to
// the nearest button that way, Tab through them in reading order, the mouse's hover puts it on
// the button under the pointer, and pressing taps the button's middle as a finger would.

#include "engine/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

class FocusRing {
public:
    static constexpr int tagFrame = 9005; // the frame, a child of the running scene

    struct Target {
        const void* key;   // what is pressed (compared only, never used to reach it)
        engine::Rect area; // in scene points
    };
    enum class Way { Left,
                     Right,
                     Up,
                     Down };

    static std::vector<Target> targets(); // what can be focused now, in reading order

    bool move(Way way);                    // false when there is nothing to move to
    bool next(bool backwards);             // Tab and Shift+Tab
    bool hover(const engine::Vec2& point); // the button under point, if any; true when the focus changed
    // Taps the focused button, or the only button when nothing is focused; false when neither.
    bool press();
    void clear();
    bool hasFocus() const { return focused_ != nullptr; }
    const void* focused() const { return focused_; }
    void update(); // the frame follows its button, and goes when the button does

private:
    bool focus(const Target& target);
    const void* focused_ = nullptr;
};
