#pragma once
// Finding and reading the app's files: assets through ordered search paths, and the writable folder.

#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();                                  // the process-wide instance

    void setSearchPaths(const std::vector<std::string>& paths);       // replaces the asset search paths (first wins)
    void addSearchPath(const std::string& path, bool front = false);  // adds one search path at the end (or front), made absolute
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    static bool isAbsolutePath(const std::string& path);              // true for paths starting with '/'
    std::string fullPathForFilename(const std::string& filename) const; // first search path holding it; absolute as is; "" when none
    bool isFileExist(const std::string& filename) const;             // true when a regular file is found for the name

    std::string getWritablePath() const;                              // the writable folder, ending in '/'
    void setWritablePath(const std::string& path);                    // points the writable folder elsewhere, made absolute ('/' appended)

    std::vector<unsigned char> getDataFromFile(const std::string& filename) const; // the file's bytes; empty when missing
    std::string getStringFromFile(const std::string& filename) const; // the file's text; empty when missing
    ValueMap getValueMapFromFile(const std::string& filename) const;  // a plist's top dict; empty when missing or malformed
    ValueVector getValueVectorFromFile(const std::string& filename) const; // a plist's top array; empty when missing or malformed

private:
    FileUtils();

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
