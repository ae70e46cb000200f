/*
 * Runs the headless program as a child and talks to it over two pipes. The constructor spawns it
 * and keeps the parent's two ends; send writes to one, and readLine takes lines from the other
 * through buffered_, which holds bytes read but not yet returned. readUntilDone and readAll are
 * loops over readLine. Read the output before calling wait: a child blocked on a full pipe cannot
 * exit, and wait has no timeout. For a script read from standard input, closeInput comes before
 * readAll.
 */
#include "RunnerProcess.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. Passing it on gives the child the environment as
// it stands at the moment of the spawn.
extern char** environ;

RunnerProcess::RunnerProcess(const std::vector<std::string>& options, const std::string& errorFile)
{
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return;
    std::vector<std::string> args = {VORTALIS_BINARY, "--headless"};
    args.insert(args.end(), options.begin(), options.end());
    // These pointers lead into the strings of args, so args must not change or go away before the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Runs in the child after the dup2 calls, which have already copied the ends it needs. If it
    // kept in[1], it would hold its own input open and would not see the end of the script.
    for (int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    // A failed spawn may leave the pid unspecified, so it is set back to -1, which started()
    // reports as false.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While the parent held this write end too, reading would not reach end of file after the
    // child exits.
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
    // Writing to a runner that has already exited then fails with an error, which send handles,
    // instead of killing the test program. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
}

RunnerProcess::~RunnerProcess()
{
    closeInput();
    // A status of 0 or more means the child was already reaped and its pid may belong to another
    // process, so it must not be killed. The wait after the kill leaves no zombie.
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        wait();
    }
    if (output_ >= 0)
        close(output_);
}

void RunnerProcess::send(const std::string& line)
{
    const std::string text = line + "\n";
    // A pipe may take part of the text, so the loop goes on from what was written. After
    // closeInput, or on an error other than an interruption, the rest is dropped silently.
    for (std::size_t written = 0; input_ >= 0 && written < text.size();) {
        const ssize_t n = write(input_, text.data() + written, text.size() - written);
        if (n <= 0 && errno != EINTR)
            return;
        if (n > 0)
            written += static_cast<std::size_t>(n);
    }
}

bool RunnerProcess::readLine(std::string& line, int timeoutMs)
{
    for (;;) {
        const auto newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return true;
        }
        // The timeout covers one wait for data, not the whole line, so output arriving in pieces
        // can take longer in total. On a timeout an unfinished line stays in buffered_ for the
        // next call.
        pollfd ready{output_, POLLIN, 0};
        if (output_ < 0 || poll(&ready, 1, timeoutMs) <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

// On a timeout or end of output the list comes back without a closing ok or fail, and perhaps
// empty, so callers must check its last line.
std::vector<std::string> RunnerProcess::readUntilDone(int timeoutMs)
{
    std::vector<std::string> lines;
    for (std::string line; readLine(line, timeoutMs);) {
        lines.push_back(line);
        if (line.find("\"ev\":\"ok\"") != std::string::npos || line.find("\"ev\":\"fail\"") != std::string::npos)
            break;
    }
    return lines;
}

void RunnerProcess::closeInput()
{
    if (input_ >= 0)
        close(input_);
    input_ = -1;
}

std::string RunnerProcess::readAll()
{
    std::string all;
    for (std::string line; readLine(line);)
        all += line + "\n";
    // Adds whatever came after the last newline.
    return all + buffered_;
}

int RunnerProcess::wait()
{
    // A child can be reaped just once, so later calls return the stored status; a runner that did
    // not start gives -1.
    if (status_ >= 0 || pid_ <= 0)
        return status_;
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal is reported the way a shell does it: SIGKILL, 9, gives 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_;
}

int RunnerProcess::run(const std::vector<std::string>& options, std::string& output)
{
    RunnerProcess runner(options);
    if (!runner.started())
        return -1;
    runner.closeInput();
    output = runner.readAll();
    return runner.wait();
}

int RunnerProcess::run(const std::vector<std::string>& options, std::string& output, std::string& errors)
{
    char pattern[] = "/tmp/vortalis-stderr-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        return -1;
    // mkstemp is needed for the unique file alone; the child opens it again by name.
    close(fd);
    int status = -1;
    {
        // The inner scope ends the runner before its error file is read and removed.
        RunnerProcess runner(options, pattern);
        if (runner.started()) {
            runner.closeInput();
            output = runner.readAll();
            status = runner.wait();
        }
    }
    std::ostringstream text;
    // Inserting an empty file sets the stream's fail bit, but str() still returns an empty string.
    text << std::ifstream(pattern).rdbuf();
    errors = text.str();
    std::remove(pattern);
    return status;
}
