#pragma once
// Misuse of the engine's API, reported where it happens instead of silently ignored.
//
// A misuse emits a "misuse" trace (the headless runner prints it) with the rule broken and what
// to do instead, and stops a debug build at once, so the caller is found while the stack still
// shows it. Release builds go on as before: the call does nothing, or what it always did.

namespace engine {

class Misuse {
public:
    // Reports that `rule` was broken unless `ok`; `advice` says what to do instead. Returns `ok`,
    // so a caller writes `if (!Misuse::check(...)) return;`.
    static bool check(bool ok, const char* rule, const char* advice);
    static void setFatal(bool fatal); // whether a report stops the process (debug builds: yes)
    static bool isFatal();
};

} // namespace engine
