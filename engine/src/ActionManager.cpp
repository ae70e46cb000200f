#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Misuse.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    RefPtr<Node> target; // kept alive while it has actions
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
};

ActionManager* ActionManager::create() { return autoreleased(new ActionManager()); }

// Goes through removeAllActions() so that actions still running get their stop() call.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const
{
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!Misuse::check(action != nullptr, "runAction with no action", "create the action before running it"))
        return;
    if (!Misuse::check(target != nullptr, "addAction with no target", "run the action on a node (runAction)"))
        return;
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
        byTarget_[target] = entry;
    }
    RefPtr<Action> keep(action);
    if (std::find(entry->actions.begin(), entry->actions.end(), keep) != entry->actions.end())
        return; // already running here
    for (const auto& other : entries_)
        if (other.get() != entry && std::find(other->actions.begin(), other->actions.end(), keep) != other->actions.end()) {
            Misuse::check(false, "runAction of an action that runs on another node",
                          "an action runs on one node at a time: create another one for this node");
            return;
        }
    entry->actions.push_back(keep);
    action->startWithTarget(target);
}

// Takes the action out first and stops it second; the local reference keeps it alive in between.
// stop() may lead back into this manager and drop the entry, so neither entry nor index may be
// used after that call.
void ActionManager::detach(Entry& entry, std::size_t index)
{
    RefPtr<Action> action = entry.actions[index];
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
    if (!updating_)
        compact();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (auto& entry : entries_) {
        auto& list = entry->actions;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == action) {
                detach(*entry, i);
                // Must return at once: detach() may have compacted entries_ and ended the life of
                // the list being searched. One match is enough, since addAction() keeps an action
                // to one place.
                return;
            }
    }
}

// Stops only the first match in the order of adding. With tags 7, 3, 7 and tag 7, the last action
// goes on running.
void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* entry = find(target);
    if (!entry)
        return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Entry* entry = find(target);
    if (!entry)
        return;
    // Collected first and stopped after the scan, because a stop() that adds or removes actions
    // would invalidate the iterators. Tags 7, 3, 7 with tag 7 leave only the 3 in the list.
    std::vector<RefPtr<Action>> stopped;
    auto& list = entry->actions;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->getTag() == tag) {
            stopped.push_back(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : stopped)
        action->stop();
    if (!updating_)
        compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Entry* entry = find(target);
    if (!entry)
        return;
    std::vector<RefPtr<Action>> stopped;
    // The swap leaves the entry an empty list, so an action that a stop() starts on this target
    // lands there and survives this call.
    stopped.swap(entry->actions);
    for (auto& action : stopped)
        action->stop();
    if (!updating_)
        compact();
}

void ActionManager::removeAllActions()
{
    std::vector<RefPtr<Action>> stopped;
    for (auto& entry : entries_) {
        for (auto& action : entry->actions)
            stopped.push_back(action);
        entry->actions.clear();
    }
    for (auto& action : stopped)
        action->stop();
    if (!updating_)
        compact();
}

// The returned pointer is borrowed; the manager lets go of the action once it is done or removed.
Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Entry* entry = find(target))
        for (auto& action : entry->actions)
            if (action->getTag() == tag)
                return action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

// Actions of paused targets count too.
std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t count = 0;
    for (auto& entry : entries_)
        count += entry->actions.size();
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    // The flag lives in the entry, so pausing a node that has no actions leaves no mark.
    if (Entry* entry = find(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* entry = find(target))
        entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::compact()
{
    // Dropping a target may delete it, and its destructor calls back into this manager;
    // so finish the bookkeeping first and let the references go last.
    std::vector<RefPtr<Node>> released;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((*it)->actions.empty()) {
            // The reference moves to released before the map entry goes, so the node is still
            // alive while its address serves as the key.
            released.push_back(std::move((*it)->target));
            byTarget_.erase(released.back().get());
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    released.clear();
}

void ActionManager::update(float dt)
{
    const bool outer = !updating_;
    updating_ = true;
    const std::size_t targetCount = entries_.size(); // targets added during the step wait for the next
    for (std::size_t t = 0; t < targetCount && t < entries_.size(); ++t) {
        Entry* entry = entries_[t].get();
        if (entry->paused)
            continue;
        RefPtr<Node> target = entry->target;
        const std::vector<RefPtr<Action>> actions = entry->actions;
        for (const RefPtr<Action>& action : actions) {
            if (entry->paused)
                break;
            auto& list = entry->actions;
            if (std::find(list.begin(), list.end(), action) == list.end())
                continue; // stopped by an earlier callback
            action->step(dt);
            auto it = std::find(list.begin(), list.end(), action);
            if (it != list.end() && action->isDone()) {
                list.erase(it);
                action->stop();
            }
        }
    }
    if (outer) {
        updating_ = false;
        compact();
    }
}

} // namespace engine
