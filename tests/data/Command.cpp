/*
 * Forks children for the tests and reduces how they ended to a number; runSqliteTool is a fixed
 * argument list for runCommand, while runInChild shares the caller's output.
 */
#include "Command.h"

#include <sys/wait.h>
#include <unistd.h>

CommandResult runCommand(const std::vector<std::string>& argv)
{
    CommandResult result;
    int out[2];
    if (pipe(out) != 0)
        return result;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails, so a program that could not be started gives status 127,
        // not -1.
        _exit(127);
    }
    // While the parent holds its own write end, read cannot report end of file and the loop would
    // hang.
    close(out[1]);
    char buffer[4096];
    ssize_t got;
    // Drained before waitpid, because a child that fills the pipe blocks until someone reads.
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

CommandResult runSqliteTool(const std::string& database, const std::string& sql)
{
    return runCommand({"sqlite3", "-batch", database, sql});
}

int runInChild(int (*body)())
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
