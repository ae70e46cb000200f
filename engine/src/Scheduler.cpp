#include "engine/Scheduler.h"

#include "engine/Action.h"
#include "engine/Misuse.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    float interval = 0.0f;
    unsigned repeat = REPEAT_FOREVER;
    float delay = 0.0f;
    bool waitingForDelay = false;
    double elapsed = 0.0;      // towards the next run
    double sinceLastRun = 0.0; // passed to the callback
    unsigned runs = 0;
    bool cancelled = false;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool cancelled = false;
};

Scheduler* Scheduler::create() { return autoreleased(new Scheduler()); }

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const
{
    for (const auto& timer : timers_)
        if (timer->target == target && timer->key == key)
            return timer.get();
    return nullptr;
}

// A target without an entry counts as running.
bool Scheduler::isTargetPaused(const void* target) const
{
    auto it = pausedTargets_.find(target);
    return it != pausedTargets_.end() && it->second;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    if (!Misuse::check(static_cast<bool>(callback), "schedule with no callback", "schedule a function to call"))
        return;
    pausedTargets_.emplace(target, paused); // a known target keeps its state
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->waitingForDelay = delay > 0.0f;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

// With repeat 0 the first run makes runs 1, which exceeds repeat, so update() removes the timer.
// The delay is the whole wait.
void Scheduler::scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key)
{
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const auto& t) { return t->target == target && t->key == key; });
    if (it == timers_.end())
        return;
    (*it)->cancelled = true;
    timers_.erase(it);
}

// Forgetting the pause flag as well means that the next schedule call for this target decides
// afresh whether it starts paused.
void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& timer : timers_)
        if (timer->target == target)
            timer->cancelled = true;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                  timers_.end());
    unscheduleUpdate(target);
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : timers_)
        timer->cancelled = true;
    for (auto& entry : updates_)
        entry->cancelled = true;
    timers_.clear();
    updates_.clear();
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::scheduleUpdate(const Callback& update, void* target, int priority, bool paused)
{
    if (!Misuse::check(static_cast<bool>(update), "scheduleUpdate with no callback", "schedule a function to call"))
        return;
    pausedTargets_.emplace(target, paused);
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = update;
    entry->target = target;
    entry->priority = priority;
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target)
{
    auto it = std::find_if(updates_.begin(), updates_.end(), [&](const auto& e) { return e->target == target; });
    if (it == updates_.end())
        return;
    (*it)->cancelled = true;
    updates_.erase(it);
}

// Creates the flag if needed, so a target can be paused before it schedules anything.
void Scheduler::pauseTarget(void* target) { pausedTargets_[target] = true; }

void Scheduler::resumeTarget(void* target)
{
    auto it = pausedTargets_.find(target);
    if (it != pausedTargets_.end())
        it->second = false;
}

std::size_t Scheduler::update(float rawDt)
{
    const double dt = static_cast<double>(rawDt) * timeScale_;

    // Work on copies: callbacks may schedule or cancel anything. Cancelled entries are
    // flagged, so a copy never runs something that was cancelled earlier in this frame.
    std::size_t ran = 0;
    const auto updates = updates_;
    for (const auto& entry : updates) {
        if (!entry->cancelled && !isTargetPaused(entry->target)) {
            entry->callback(static_cast<float>(dt));
            ++ran;
        }
    }

    const auto timers = timers_;
    for (const auto& timer : timers) {
        if (timer->cancelled || isTargetPaused(timer->target))
            continue;
        timer->elapsed += dt;
        timer->sinceLastRun += dt;
        const double due = timer->waitingForDelay ? timer->delay : timer->interval;
        if (timer->elapsed < due - Action::TIME_TOLERANCE)
            continue;
        // Keep the remainder so the average interval stays exact, but never queue a burst.
        timer->elapsed = std::clamp(timer->elapsed - due, 0.0, std::max(0.0, double(timer->interval)));
        if (timer->elapsed >= timer->interval - Action::TIME_TOLERANCE)
            timer->elapsed = 0.0;
        timer->waitingForDelay = false;
        const float passed = static_cast<float>(timer->sinceLastRun);
        timer->sinceLastRun = 0.0;
        ++timer->runs;
        const bool last = timer->repeat != REPEAT_FOREVER && timer->runs > timer->repeat;
        Callback callback = timer->callback; // the callback may re-schedule its own key
        if (last)
            unschedule(timer->key, timer->target);
        callback(passed);
        ++ran;
    }
    return ran;
}

} // namespace engine
