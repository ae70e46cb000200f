/*
 * Keeps one list of registered listeners and hands touch and key events to those that match. Each
 * dispatch asks orderedListeners for a freshly sorted copy of the list, then walks it, rechecking
 * each listener right before its call. Handlers may therefore add, remove or pause listeners while
 * an event is under way. Touches go first to the one-by-one listeners, which can claim and swallow
 * them, and what remains goes to the all-at-once listeners. Listeners are ordered either by a
 * non-zero fixed priority or by the draw order of their node.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
using DrawOrder = std::unordered_map<const Node*, int>;

// Numbers the visible nodes of the running scene in draw order: negative-z children,
// the node itself, then the others. Hidden subtrees get no number.
void numberInDrawOrder(const Node* node, DrawOrder& order, int& next)
{
    // Returning here skips the whole subtree, so a visible child of a hidden node gets no number
    // either.
    if (!node->isVisible())
        return;
    // The split at the first child with z of zero or more relies on getChildren() being sorted by
    // local z.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, next);
    // With children at z -1 and 2, the first child gets 0, this node 1 and the second child 2.
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, next);
}

// Walks up the parent chain starting at node itself, so a node counts as its own descendant.
bool isDescendant(const Node* node, const Node* ancestor)
{
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

// Asked right before each call, because an earlier handler of the same event may have removed,
// disabled or paused a listener that is still in the sorted copy.
bool callable(const EventListener* listener)
{
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

// The listener follows node, or with recursive also one of node's descendants.
bool followsTarget(const EventListener& listener, const Node* node, bool recursive)
{
    // Fixed-priority listeners have no associated node, so they never follow a target and are left
    // alone by the per-target calls.
    const Node* owner = listener.getAssociatedNode();
    return owner && (owner == node || (recursive && isDescendant(owner, node)));
}

// Collects the matching listeners first: removing them one by one changes the list.
template <class Matches>
std::vector<RefPtr<EventListener>> listenersWhere(const std::vector<RefPtr<EventListener>>& listeners, Matches matches)
{
    std::vector<RefPtr<EventListener>> found;
    for (const auto& listener : listeners)
        if (matches(*listener))
            found.push_back(listener);
    return found;
}
} // namespace

EventDispatcher* EventDispatcher::create() { return autoreleased(new EventDispatcher()); }

// Listeners held elsewhere can outlive the dispatcher; this leaves them unregistered and without a
// node pointer.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener already registered is refused, so it cannot be in the list twice or be moved to
    // another node without being removed first.
    if (!listener || !node || listener->isRegistered() || !listener->checkAvailable())
        return;
    listener->setAssociatedNode(node);
    // Priority 0 is what marks a listener as ordered by its node in orderedListeners.
    listener->setFixedPriority(0);
    listener->setRegistered(true);
    // A listener on a node that is not running starts paused and gets no events until
    // resumeEventListenersForTarget reaches it.
    listener->setPaused(!node->isRunning());
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    // Priority 0 is refused because it is reserved for listeners ordered by the scene graph; such
    // a listener would have no node to be sorted by.
    if (!listener || priority == 0 || listener->isRegistered() || !listener->checkAvailable())
        return;
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(priority);
    listener->setRegistered(true);
    listener->setPaused(false);
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    auto it = std::find(listeners_.begin(), listeners_.end(), RefPtr<EventListener>(listener));
    if (it == listeners_.end())
        return;
    // The flags are reset before the erase, since the list may hold the last reference and the
    // erase could then destroy the listener.
    listener->setRegistered(false);
    listener->setAssociatedNode(nullptr);
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    for (auto& listener : listenersWhere(listeners_, [&](const EventListener& l) { return followsTarget(l, node, recursive); }))
        removeEventListener(listener.get());
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    for (auto& listener : listenersWhere(listeners_, [&](const EventListener& l) { return l.getType() == type; }))
        removeEventListener(listener.get());
}

void EventDispatcher::removeAllEventListeners()
{
    // The list is emptied by the swap before any listener is touched; the local vector keeps the
    // listeners alive until the loop is done.
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(listeners_);
    for (auto& listener : removed) {
        listener->setRegistered(false);
        listener->setAssociatedNode(nullptr);
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    for (auto& listener : listeners_)
        if (followsTarget(*listener, node, recursive))
            listener->setPaused(true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (auto& listener : listeners_)
        if (followsTarget(*listener, node, recursive))
            listener->setPaused(false);
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const
{
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.get() == listener; });
}

// Builds the call order for one listener type: negative priorities, then scene graph listeners
// from front to back, then positive priorities. With withHidden, listeners whose node has no draw
// number come last; otherwise they are left out. That covers hidden nodes as well as nodes outside
// the running scene.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type, bool withHidden) const
{
    // Numbered anew on every call, so changes of visibility, z order or running scene take effect
    // at the next dispatch. Without a running scene the map stays empty.
    DrawOrder order;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawOrder(scene, order, next);

    std::vector<RefPtr<EventListener>> before, graph, after, hidden;
    for (const auto& listener : listeners_) {
        if (listener->getType() != type)
            continue;
        if (listener->getFixedPriority() < 0)
            before.push_back(listener);
        else if (listener->getFixedPriority() > 0)
            after.push_back(listener);
        else if (order.count(listener->getAssociatedNode()))
            graph.push_back(listener);
        else if (withHidden)
            hidden.push_back(listener);
    }
    // Lower values come first: -5, -1, then later 1, 3. The sorts are stable, so listeners of
    // equal priority keep the order in which they were added.
    auto byPriority = [](const auto& a, const auto& b) { return a->getFixedPriority() < b->getFixedPriority(); };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Higher numbers are drawn later and lie on top, so they are asked first. at() cannot throw,
    // because only nodes found in order were put into graph.
    std::stable_sort(graph.begin(), graph.end(), [&](const auto& a, const auto& b) {
        return order.at(a->getAssociatedNode()) > order.at(b->getAssociatedNode());
    });
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    before.insert(before.end(), hidden.begin(), hidden.end());
    return before;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!enabled_ || !event)
        return;
    // A handler may drop the last outside reference to this dispatcher, so one is held until the
    // dispatch is over.
    RefPtr<EventDispatcher> keep(this);
    if (event->getType() == Event::Type::TOUCH)
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    else if (event->getType() == Event::Type::KEYBOARD)
        dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    const bool began = code == Code::BEGAN;
    // A copy for the all-at-once listeners; swallowed touches are erased from it while the loop
    // below walks the event's own touches.
    std::vector<Touch*> remaining = event->getTouches();

    // Claimed touches keep reaching their listener even if its node was hidden meanwhile.
    const auto single = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE, !began);
    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (const auto& entry : single) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
            if (!callable(listener))
                continue;
            event->setCurrentTarget(listener->getAssociatedNode());
            bool claimed = false;
            if (began) {
                claimed = listener->onTouchBegan(touch, event);
                // The claim is what lets the later moved, ended or cancelled events of this touch
                // id reach the listener.
                if (claimed)
                    listener->claimTouch(touch->getID());
            } else if (listener->claimsTouch(touch->getID())) {
                claimed = true;
                // Ended and cancelled both finish the touch, so the claim is dropped, and this
                // happens before the handler runs.
                if (code != Code::MOVED)
                    listener->releaseTouch(touch->getID());
                const auto& handler = code == Code::MOVED   ? listener->onTouchMoved
                                      : code == Code::ENDED ? listener->onTouchEnded
                                                            : listener->onTouchCancelled;
                if (handler)
                    handler(touch, event);
            }
            // Swallowing needs a claim: a listener that declined the touch never blocks the ones
            // after it.
            if (claimed && listener->isSwallowTouches()) {
                swallowed = true;
                break;
            }
            // Stopping the event also drops the touches not yet handled and the all-at-once pass.
            if (event->isStopped())
                return;
        }
        if (swallowed)
            remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
        // Needed besides the check inside the loop, because the break after a swallowed touch
        // jumps over that one.
        if (event->isStopped())
            return;
    }
    if (remaining.empty())
        return;

    // Sorted only now, so changes made by the one-by-one handlers already count. Hidden nodes are
    // left out here, even for moved and ended touches.
    const auto all = orderedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE, false);
    for (const auto& entry : all) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
        if (!callable(listener))
            continue;
        const auto& handler = code == Code::BEGAN   ? listener->onTouchesBegan
                              : code == Code::MOVED ? listener->onTouchesMoved
                              : code == Code::ENDED ? listener->onTouchesEnded
                                                    : listener->onTouchesCancelled;
        event->setCurrentTarget(listener->getAssociatedNode());
        // All remaining touches arrive in one call: of touches 1 and 2 with 1 swallowed, the
        // handler gets just 2.
        if (handler)
            handler(remaining, event);
        if (event->isStopped())
            return;
    }
}

void EventDispatcher::dispatchKeyboardEvent(Event* event)
{
    auto* key = static_cast<EventKeyboard*>(event);
    // Every callable key listener gets the key in turn until one stops the event; keys have no
    // claiming or swallowing.
    for (const auto& entry : orderedListeners(EventListener::Type::KEYBOARD, false)) {
        auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
        if (!callable(listener))
            continue;
        event->setCurrentTarget(listener->getAssociatedNode());
        const auto& handler = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler)
            handler(key->getKeyCode(), event);
        if (event->isStopped())
            return;
    }
}

} // namespace engine
