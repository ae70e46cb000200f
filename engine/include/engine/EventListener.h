#pragma once
// Base of every listener: its kind, its node (for scene-graph priority) and state.

#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE,
                      TOUCH_ALL_AT_ONCE,
                      KEYBOARD };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; } // disabled listeners get nothing
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; } // paused with its node
    void setPaused(bool paused) { paused_ = paused; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    Node* getAssociatedNode() const { return node_; } // nullptr for fixed-priority listeners
    void setAssociatedNode(Node* node) { node_ = node; }
    int getFixedPriority() const { return fixedPriority_; } // 0 for scene-graph listeners
    void setFixedPriority(int priority) { fixedPriority_ = priority; }
    virtual bool checkAvailable() const = 0;  // true when it has handlers to call
    virtual EventListener* clone() const = 0; // a copy with the same handlers, autoreleased

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

} // namespace engine
