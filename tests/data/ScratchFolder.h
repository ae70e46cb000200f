#pragma once
// A fresh writable folder for one test: the save database goes there, and the asset search
// paths see the scheme source and this area's fixtures. Removed again afterwards.

#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; } // ends in '/'

private:
    std::string path_;
};
