#pragma once
// Actions that happen at once: visibility, placement, callbacks, removal.

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <functional>

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override; // performs the action once
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

public:
    ActionInstant() = default;

private:
    bool done_ = false;
};

class Show : public ActionInstant {
public:
    static Show* create(); // makes the node visible
    void update(float) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create(); // makes the node invisible
    void update(float) override;
    Hide* clone() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create(); // flips the node's visibility
    void update(float) override;
    ToggleVisibility* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position); // puts the node at position
    void update(float) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function); // calls function; it may change the tree
    void update(float) override;
    CallFunc* clone() const override;

private:
    std::function<void()> function_;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function); // calls function with the node
    void update(float) override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> function_;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true); // removes the node from its parent
    void update(float) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

} // namespace engine
