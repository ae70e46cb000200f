#pragma once
// A script written to a temporary file for one test, removed with it.

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

class RunnerScriptFile {
public:
    explicit RunnerScriptFile(const std::string& text)
    {
        char pattern[] = "/tmp/vortalis-script-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        path_ = pattern;
        std::ofstream(path_) << text;
    }
    ~RunnerScriptFile() { std::remove(path_.c_str()); }
    RunnerScriptFile(const RunnerScriptFile&) = delete;
    RunnerScriptFile& operator=(const RunnerScriptFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
