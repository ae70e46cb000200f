#pragma once
// The real `vortalis --headless` as a child process, with its standard input and output on
// pipes: a test writes command lines and reads event lines back, as a driving program would.

#include <string>
#include <sys/types.h>
#include <vector>

class RunnerProcess {
public:
    // Starts the runner with these options after --headless; its standard error goes to
    // errorFile when one is given.
    explicit RunnerProcess(const std::vector<std::string>& options, const std::string& errorFile = "");
    ~RunnerProcess();
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void send(const std::string& line);                            // writes one command line
    bool readLine(std::string& line, int timeoutMs = 20000);       // the next event line; false at the end or on timeout
    std::vector<std::string> readUntilDone(int timeoutMs = 20000); // lines up to and with the next ok or fail
    void closeInput();                                             // the end of the script
    std::string readAll();                                         // everything until the runner closes its output
    int wait();                                                    // the exit status

    // Runs the runner to its end on a script file; its output and exit status.
    static int run(const std::vector<std::string>& options, std::string& output);
    // The same, also with what it wrote to its standard error.
    static int run(const std::vector<std::string>& options, std::string& output, std::string& errors);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    int status_ = -1;
};
