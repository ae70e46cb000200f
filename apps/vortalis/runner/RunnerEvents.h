#pragma once
// The runner's event stream: every trace the game emits, and the runner's own ok, fail and dump
// lines, printed as one JSON object per line with the simulated time `t` and the kind `ev`.
// It also keeps what expectations look back on: the events since the last mark, the id each
// overlay module last opened with, and whether an event a `wait-for` watches has come.

#include "engine/Value.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct RunnerEvent {
    std::string kind;
    engine::ValueMap fields;
};

class RunnerEvents {
public:
    using Watch = std::function<bool(const RunnerEvent&)>;

    explicit RunnerEvents(std::FILE* out) : out_(out) {} // out nullptr: events are kept but not printed
    ~RunnerEvents();
    RunnerEvents(const RunnerEvents&) = delete;
    RunnerEvents& operator=(const RunnerEvents&) = delete;

    void install();                                      // receives the game's traces from now on
    void uninstall();                                    // stops receiving them
    void setTime(double seconds) { seconds_ = seconds; } // the `t` of the lines that follow
    double time() const { return seconds_; }
    void print(const std::string& kind, engine::ValueMap fields); // prints one line and remembers it
    void flush()
    {
        if (out_)
            std::fflush(out_);
    }

    void mark() { sinceMark_.clear(); } // starts a new window for expectations
    const std::vector<RunnerEvent>& sinceMark() const { return sinceMark_; }
    int lastOverlayId(const std::string& module) const; // id of the module's last opening; -1 if none

    void beginCommand();                                                         // a new command starts; the last one's events are kept
    const std::vector<RunnerEvent>& lastCommand() const { return lastCommand_; } // what the command before printed
    const std::vector<RunnerEvent>& thisCommand() const { return thisCommand_; } // what the running command printed so far
    void listen(Watch listener) { listener_ = std::move(listener); }             // sees every event printed from now on

    void watch(Watch watch); // looks out for one event from now on
    bool watchedSeen() const { return seen_; }
    void unwatch() { watch_ = nullptr; }

    // The line print() writes, without printing it.
    static std::string line(double seconds, const std::string& kind, const engine::ValueMap& fields);

private:
    std::FILE* out_;
    double seconds_ = 0.0;
    std::vector<RunnerEvent> sinceMark_;
    std::vector<RunnerEvent> thisCommand_;
    std::vector<RunnerEvent> lastCommand_;
    Watch listener_;
    std::map<std::string, int> overlayIds_;
    Watch watch_;
    bool seen_ = false;
    bool installed_ = false;
};
