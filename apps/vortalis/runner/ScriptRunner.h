#pragma once
// Plays runner commands against the game: runs simulated frames, queues touches, waits for
// the game to settle or for an event, and prints each command's `ok` or `fail`.

#include "RunnerEvents.h"
#include "RunnerOptions.h"

#include "engine/Director.h"
#include "engine/Geometry.h"

#include <istream>
#include <string>
#include <vector>

using ScriptWords = std::vector<std::string>;

// How one command ended.
struct ScriptResult {
    enum class Outcome { OK,
                         FAILED,
                         MALFORMED,
                         QUIT };
    Outcome outcome = Outcome::OK;
    std::string what;  // what failed
    engine::Value got; // what was found instead

    static ScriptResult ok() { return {}; }
    static ScriptResult fail(std::string what, engine::Value got = engine::Value());
    static ScriptResult malformed(std::string what);
    static ScriptResult quit();
};

class ScriptRunner {
public:
    static constexpr double defaultSettleSeconds = 120.0;
    static constexpr double defaultWaitSeconds = 120.0;

    ScriptRunner(RunnerEvents& events, const RunnerOptions& options) : events_(events), options_(options) {}

    // The exit status of a script: 0 every command held, 1 one failed, 2 it was malformed.
    static int statusOf(ScriptResult::Outcome outcome);
    static std::string check(const std::string& text); // "" when the line is well-formed
    // The first malformed line of a script (from 1) with what is wrong; 0 when there is none.
    static int firstMalformed(const std::vector<std::string>& lines, std::string& problem);

    int runLines(const std::vector<std::string>& lines);                    // a checked script, command by command
    int runInteractive(std::istream& in);                                   // reads and runs one line at a time; 2 for an unreadable one
    ScriptResult::Outcome runLine(int lineNumber, const std::string& text); // one line; prints its ok or fail
    void report(int lineNumber, const ScriptResult& result);                // prints ok or fail for a line

    // --- what the commands use
    RunnerEvents& events() { return events_; }
    const RunnerOptions& options() const { return options_; }
    void step(unsigned frames = 1);           // runs frames of 1/60 s
    unsigned framesFor(double seconds) const; // whole frames in that many seconds
    ScriptResult settle(double maxSeconds);   // runs until the game waits for the player
    // Waits for an event, counting those the command before printed: a tap's own scene change
    // is what the next line usually waits for.
    ScriptResult waitFor(const RunnerEvents::Watch& watch, double withinSeconds, const std::string& what);
    // Runs frames until no scene transition is running; false when one still runs after maxSeconds.
    bool waitOutTransition(double maxSeconds);
    void touch(engine::TouchPhase phase, const std::vector<engine::Vec2>& points); // queues one touch event and runs a frame
    void tap(engine::Vec2 point);                                                  // a finger down and up at a design point

private:
    RunnerEvents& events_;
    const RunnerOptions& options_;
    unsigned long frames_ = 0;
    int line_ = 0;     // the line of the command running
    int lastLine_ = 0; // the line of the command before it
};
