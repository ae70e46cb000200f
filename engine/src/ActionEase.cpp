/*
 * Bends the progress of an inner action: update passes it through ease() and on to the inner
 * action's update. The inner action is started and stopped with the ease but never stepped, so
 * only the ease keeps time.
 */
#include "engine/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
template <class T>
T* makeEase(ActionInterval* action, float rate)
{
    auto* ease = new T();
    return autoreleasedIf(ease, ease->initWithAction(action, rate));
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    if (inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

// The end bypasses the curve, so the inner action gets exactly 1 whatever pow would round to.
void ActionEase::update(float progress) { inner_->update(progress >= 1.0f ? 1.0f : ease(progress)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeEase<EaseIn>(action, rate); }
float EaseIn::ease(float t) const { return std::pow(t, rate_); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeEase<EaseOut>(action, rate); }
// The inverse power: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeEase<EaseInOut>(action, rate); }
// Each half has its own curve, meeting at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float EaseInOut::ease(float t) const
{
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

} // namespace engine
