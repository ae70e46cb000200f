#pragma once
// Hands touch and key events to listeners.
//
// Order: fixed priorities below 0 (lowest first), then scene-graph listeners
// front-most node first (the reverse of draw order), then fixed priorities above 0.
// Listeners whose node is not running, is paused, or is hidden (itself or an
// ancestor) are skipped. One-by-one touch listeners are served before
// all-at-once ones. Listeners may be added or removed while an event is handed
// out; removed ones get nothing more, added ones start with the next event.

#include "engine/EventListener.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

class Event;
class EventTouch;
class Node;

class EventDispatcher : public Ref {
public:
    static EventDispatcher* create(); // a dispatcher with no listeners, autoreleased

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node); // listener follows node's draw order
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);    // priority must not be 0
    void removeEventListener(EventListener* listener);                                // the listener hears nothing more
    void removeEventListenersForTarget(Node* node, bool recursive = false);           // node's listeners (and its descendants')
    void removeEventListenersForType(EventListener::Type type);                       // every touch or every key listener
    void removeAllEventListeners();                                                   // nothing is heard any more
    void pauseEventListenersForTarget(Node* node, bool recursive = false);            // node's listeners are kept but not called
    void resumeEventListenersForTarget(Node* node, bool recursive = false);           // node's listeners are called again
    void setEnabled(bool enabled) { enabled_ = enabled; }                             // false: events are dropped (during transitions)
    bool isEnabled() const { return enabled_; }
    bool hasEventListener(const EventListener* listener) const; // the listener is registered here
    std::size_t getListenerCount() const { return listeners_.size(); }
    void dispatchEvent(Event* event); // hands event to the listeners in order

public:
    EventDispatcher() = default;

protected:
    ~EventDispatcher() override;

private:
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type, bool withHidden) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchKeyboardEvent(Event* event);

    std::vector<RefPtr<EventListener>> listeners_; // in order of registration
    bool enabled_ = true;
};

} // namespace engine
