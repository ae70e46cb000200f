#pragma once
// Steps every running action once per frame, target by target in the order
// targets first got an action. A target is retained while it has actions.
// Actions added during a step start advancing on the next one; actions may stop
// themselves, others, or remove their node while they run.

#include "engine/Ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    static ActionManager* create();

    void addAction(Action* action, Node* target, bool paused); // starts action on target
    void removeAction(Action* action);                         // stops one action
    void removeActionByTag(int tag, Node* target);             // stops the first action of target with tag
    void removeAllActionsByTag(int tag, Node* target);         // stops every action of target with tag
    void removeAllActionsFromTarget(Node* target);             // stops every action of target
    void removeAllActions();                                   // stops every action of every target
    Action* getActionByTag(int tag, const Node* target) const; // a running action of target with tag, or nullptr
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const; // over all targets
    void pauseTarget(Node* target);                // target's actions stand still
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    void update(float dt); // steps every action of every unpaused target

public:
    ActionManager() = default;

protected:
    ~ActionManager() override;

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void detach(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_; // in order of first action
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
};

} // namespace engine
