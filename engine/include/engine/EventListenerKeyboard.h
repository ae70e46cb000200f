/*
 * Holds one optional callback for key presses and one for releases, and counts as available once
 * either is set, so a listener may handle just one of the two.
 */
#pragma once
// Key listener; the back key arrives as KeyCode::BACK.

#include "engine/Event.h"
#include "engine/EventListener.h"

#include <functional>

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    Handler onKeyPressed;
    Handler onKeyReleased;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() const override;

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

} // namespace engine
