#pragma once
// Timed callbacks per target, keyed by name, run on the main loop.
//
// A callback runs first after its delay (or, without delay, after one interval;
// interval 0 means every frame), then every interval, 1 + repeat times in all.
// Leftover time carries over between runs, so intervals stay exact on average;
// a callback runs at most once per frame. Scheduling a key that is already
// scheduled only changes its interval. Callbacks may schedule and unschedule
// anything, themselves included; ones added during a frame first run on the next.

#include "engine/Ref.h"

#include <cstddef>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler : public Ref {
public:
    using Callback = std::function<void(float dt)>; // dt: seconds since the previous run
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    static Scheduler* create(); // an empty scheduler, autoreleased

    void schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);                                                                      // adds (or re-times) target's callback key
    void schedule(const Callback& callback, void* target, float interval, bool paused, const std::string& key); // forever, no delay
    void scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key);             // once after delay
    void unschedule(const std::string& key, void* target);                                                      // cancels one callback
    void unscheduleAllForTarget(void* target);                                                                  // cancels target's callbacks and update
    void unscheduleAll();                                                                                       // cancels everything
    bool isScheduled(const std::string& key, const void* target) const;                                         // target has a live callback named key
    void scheduleUpdate(const Callback& update, void* target, int priority, bool paused);                       // every frame, before timed callbacks; lower priority first
    void unscheduleUpdate(void* target);                                                                        // stops target's per-frame update
    void pauseTarget(void* target);                                                                             // target's callbacks wait
    void resumeTarget(void* target);                                                                            // target's callbacks run again
    bool isTargetPaused(const void* target) const;                                                              // true while target's callbacks wait
    void setTimeScale(float scale) { timeScale_ = scale; }                                                      // multiplies every dt (1 = real time)
    float getTimeScale() const { return timeScale_; }
    std::size_t update(float dt); // runs what is due; how many callbacks ran

public:
    Scheduler() = default;

protected:
    ~Scheduler() override;

private:
    struct Timer;
    struct UpdateEntry;
    Timer* findTimer(const std::string& key, const void* target) const;

    std::vector<std::shared_ptr<Timer>> timers_;          // in order of scheduling
    std::vector<std::shared_ptr<UpdateEntry>> updates_;   // by priority, then order of scheduling
    std::unordered_map<const void*, bool> pausedTargets_; // targets seen and whether they are paused
    float timeScale_ = 1.0f;
};

} // namespace engine
