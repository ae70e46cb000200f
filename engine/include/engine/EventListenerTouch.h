#pragma once
// Touch listeners.
//
// One-by-one: each touch on its own; onTouchBegan returns true to claim it, and
// only the claiming listener hears the rest of that touch. With swallowing, a
// claimed touch reaches no later listener (nor any all-at-once listener).
// All-at-once: the touches of an event together (those not swallowed).

#include "engine/EventListener.h"

#include <functional>
#include <set>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using Began = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    Began onTouchBegan; // required
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    bool claimsTouch(int touchId) const { return claimed_.count(touchId) != 0; } // the touch is this listener's
    void claimTouch(int touchId) { claimed_.insert(touchId); }
    void releaseTouch(int touchId) { claimed_.erase(touchId); }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

private:
    bool swallow_ = false;
    std::set<int> claimed_;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

    bool checkAvailable() const override; // true when any handler is set
    EventListenerTouchAllAtOnce* clone() const override;

protected:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

} // namespace engine
