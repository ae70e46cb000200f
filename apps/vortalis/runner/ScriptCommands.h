#pragma once
// The table of runner commands: each one's name, how its arguments are checked before it runs
// and what it does.

#include "ScriptRunner.h"

#include <string>
#include <vector>

struct ScriptCommand {
    const char* name;
    std::string (*check)(const ScriptWords& args); // "" when the arguments fit
    ScriptResult (*run)(ScriptRunner& runner, const ScriptWords& args);
};

class ScriptCommands {
public:
    static const ScriptCommand* find(const std::string& name); // nullptr for an unknown command
    static std::vector<std::string> names();                   // every command, in table order
    // The command a mistyped name most likely meant ("tap-objekt": "tap-object"); "" when none is close.
    static std::string nearest(const std::string& name);

    // Argument checks the command and expectation tables share; "" when they hold.
    static std::string count(const ScriptWords& args, std::size_t least, std::size_t most);
    static std::string numbers(const ScriptWords& args, std::size_t from, std::size_t to);  // args[from, to) are numbers >= 0
    static std::string integers(const ScriptWords& args, std::size_t from, std::size_t to); // args[from, to) are whole numbers
    // Game time a command may run for: an hour at most, far beyond any step of a script, so
    // that frame counts stay exact.
    static constexpr double maxSeconds = 3600.0;
    static std::string seconds(const std::string& word); // "" when word is 0 to maxSeconds
    static double number(const std::string& word);       // a checked number
    static int integer(const std::string& word);         // a checked whole number
};
