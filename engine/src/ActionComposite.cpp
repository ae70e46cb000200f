// Sequence, Spawn, Repeat and RepeatForever: actions made of other actions.
#include "engine/ActionInterval.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions)
        if (action)
            kept.push_back(action);
    return kept;
}

template <class T, class Arg>
T* makeComposite(const Arg& arg)
{
    T* action = new T();
    return autoreleasedIf(action, action->initWithActions(arg));
}

// Children are cloned one by one because each holds its own target and progress, which two
// composites cannot share.
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions)
        copies.push_back(action->clone());
    return copies;
}
} // namespace

// --- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return makeComposite<Sequence>(actions); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create({one, two}); }

// Lays the children end to end: durations 1, 0.5 and 2 give starts_ 0, 1 and 1.5 and a total of
// 3.5.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    double total = 0.0;
    for (FiniteTimeAction* action : withoutNulls(actions)) {
        actions_.emplace_back(action);
        starts_.push_back(total);
        total += action->getDuration();
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No child is started here; the first updateToTime moves to child 0 and starts it.
    current_ = -1;
}

// Passes time on directly instead of through a float progress. elapsed_ itself is not capped,
// which leaves the overshoot for getUnusedTime.
void Sequence::step(float dt)
{
    elapsed_ += dt;
    updateToTime(std::min(elapsed_, static_cast<double>(duration_)));
}

void Sequence::update(float progress) { updateToTime(static_cast<double>(progress) * duration_); }

void Sequence::updateToTime(double time)
{
    const int count = static_cast<int>(actions_.size());
    while (target_ && current_ < count) {
        if (current_ < 0 || (current_ < count && !actions_[current_]->getTarget())) {
            ++current_; // the previous one finished: start the next
            if (current_ >= count)
                return;
            actions_[current_]->startWithTarget(target_);
        }
        FiniteTimeAction* action = actions_[current_].get();
        const double local = time - starts_[current_];
        const double length = action->getDuration();
        if (local < length - TIME_TOLERANCE) {
            action->update(static_cast<float>(std::max(0.0, local / length)));
            return;
        }
        action->update(1.0f); // may run callbacks that stop us
        if (!target_)
            return;
        action->stop();
        if (current_ == count - 1)
            current_ = count;
    }
}

// Only the current child can still be running: earlier ones were stopped as they ended and later
// ones never started.
void Sequence::stop()
{
    if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) && actions_[current_]->getTarget())
        actions_[current_]->stop();
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }

// --- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeComposite<Spawn>(actions); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create({one, two}); }

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : withoutNulls(actions)) {
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_)
        action->startWithTarget(target);
}

// Measures the same time against each unfinished child's own duration: with durations 1 and 2 and
// progress 0.75, time is 1.5, so the first ends and the second gets 0.75. A child's callback may
// stop the spawn, hence the target_ checks.
void Spawn::update(float progress)
{
    const double time = static_cast<double>(progress) * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->getDuration();
        if (time < length - TIME_TOLERANCE) {
            action->update(static_cast<float>(time / length));
            continue;
        }
        finished_[i] = true;
        action->update(1.0f);
        if (target_)
            action->stop();
    }
}

// Passes over children that already ended; the size check covers a spawn stopped before its first
// start, when finished_ is empty.
void Spawn::stop()
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i] && actions_[i]->getTarget())
            actions_[i]->stop();
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    auto* repeat = new Repeat();
    return autoreleasedIf(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With times_ 0 the inner action is not started, and updateToTime has no round to run.
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::step(float dt)
{
    elapsed_ += dt;
    updateToTime(std::min(elapsed_, static_cast<double>(duration_)));
}

void Repeat::update(float progress) { updateToTime(static_cast<double>(progress) * duration_); }

// Ends every round that time has passed, then updates the current one. With length 0.5, 4 rounds
// and time 1.2, two rounds are complete and the third gets local 0.2, progress 0.4.
void Repeat::updateToTime(double time)
{
    const double length = inner_->getDuration();
    while (target_ && completed_ < times_) {
        const double local = time - completed_ * length;
        if (local < length - TIME_TOLERANCE) {
            inner_->update(static_cast<float>(std::max(0.0, local / length)));
            return;
        }
        inner_->update(1.0f);
        if (!target_)
            return;
        inner_->stop();
        // Starting again makes the inner action read the node afresh, so a repeated MoveBy goes on
        // from where the last round left it.
        if (++completed_ < times_)
            inner_->startWithTarget(target_);
    }
}

void Repeat::stop()
{
    if (completed_ < times_ && inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    auto* repeat = new RepeatForever();
    return autoreleasedIf(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action)
{
    if (!action)
        return false;
    inner_ = action;
    return ActionInterval::initWithDuration(0.0f);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    // The next round starts in the step that ends this one, with the time this one left over.
    while (target_ && inner_->isDone()) {
        const double unused = inner_->getUnusedTime();
        inner_->stop();
        if (!target_)
            return;
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= TIME_TOLERANCE)
            return; // an instant round runs once per step
        inner_->step(static_cast<float>(unused));
    }
}

void RepeatForever::stop()
{
    if (inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

} // namespace engine
