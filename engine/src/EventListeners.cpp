// The touch and key listener kinds.
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    // The caller gets an autoreleased object; adding it to a dispatcher stores a reference that
    // keeps it alive.
    return autoreleased(new EventListenerTouchOneByOne());
}

// Copies the handlers and the swallow setting only. Touches claimed by this listener are not
// passed on, so the copy has to claim its own.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const
{
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return autoreleased(new EventListenerTouchAllAtOnce());
}

// One handler of the four is enough. The dispatcher silently refuses to add a listener for which
// this is false, so handlers must be set before registering.
bool EventListenerTouchAllAtOnce::checkAvailable() const
{
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

// A handler added to this class must be copied here too, or clones would lose it.
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const
{
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

// The clone is a separate object that still has to be registered itself.
EventListenerKeyboard* EventListenerKeyboard::clone() const
{
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

} // namespace engine
