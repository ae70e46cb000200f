#pragma once
// Runs a program directly (no shell) and collects what it prints.

#include <string>
#include <vector>

struct CommandResult {
    int status = -1;    // exit status, -1 when it could not run or did not exit normally
    std::string output; // standard output
};

CommandResult runCommand(const std::vector<std::string>& argv);

// The sqlite3 command-line tool on a database file: one batch of SQL, list output.
CommandResult runSqliteTool(const std::string& database, const std::string& sql);

// Runs body in a forked copy of this process; its return value is the exit status, or
// -1 when the child died of a signal.
int runInChild(int (*body)());
