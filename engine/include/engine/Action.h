#pragma once
// Actions change a node over time; the ActionManager steps them once per frame.
//
// Time is counted in seconds on the director's fixed step. An action whose
// duration is a whole number of steps ends exactly on that step: comparisons
// allow a tiny tolerance so that float durations such as 0.1 do not spill into
// an extra frame. An action belongs to one node at a time; run a clone() on another.

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr double TIME_TOLERANCE = 1e-4; // seconds; far below one frame

    virtual void startWithTarget(Node* target); // binds to target and restarts from the beginning
    virtual void stop();                        // ends the action; it lets go of its target
    virtual void step(float dt) = 0;            // advances by dt seconds
    virtual void update(float progress);        // shows the state at progress 0 … 1
    virtual bool isDone() const;                // true once the action has finished
    virtual Action* clone() const = 0;          // a fresh copy, autoreleased, not started

    Node* getTarget() const { return target_; } // the node it acts on while running
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; } // marks the action for stop/getActionByTag

public:
    Action() = default;

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a known duration; the only kind a Sequence, Spawn or Repeat holds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;

public:
    FiniteTimeAction() = default;

protected:
    float duration_ = 0.0f;
};

} // namespace engine
