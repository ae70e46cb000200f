#pragma once
// Easing: runs an inner action on a curved progress. Rates above 1 make the
// curve steeper.

#include "engine/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;         // passes ease(progress) to the inner action
    virtual float ease(float progress) const = 0; // the curve, 0 -> 0 and 1 -> 1
    ActionInterval* getInnerAction() const { return inner_.get(); }

public:
    ActionEase() = default;

protected:
    RefPtr<ActionInterval> inner_;
};

class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

public:
    EaseRateAction() = default;

protected:
    float rate_ = 2.0f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate); // starts slowly: progress^rate
    float ease(float progress) const override;
    EaseIn* clone() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate); // ends slowly: progress^(1/rate)
    float ease(float progress) const override;
    EaseOut* clone() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate); // slow at both ends
    float ease(float progress) const override;
    EaseInOut* clone() const override;
};

} // namespace engine
