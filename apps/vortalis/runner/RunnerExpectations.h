#pragma once
// The forms of `expect`: state the game is in now, and events since the last `mark`.

#include "ScriptRunner.h"

#include <string>
#include <vector>

class RunnerExpectations {
public:
    static std::string check(const ScriptWords& args);                                 // "" when the form is known and fits
    static ScriptResult evaluate(const ScriptWords& args, const RunnerEvents& events); // ok, or a failure saying what was found
    static std::vector<std::string> names();                                           // every form, in table order
};
