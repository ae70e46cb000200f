#pragma once
// Finding and reading the app's files: assets through ordered search paths, and the writable folder.
// A search path is a folder or a zip archive ("pack.zip", or "app.apk!/assets" for a folder
// inside one); both are searched alike. Archived files are read straight from the archive; a
// caller that needs a real file (images, fonts, sounds) gets a copy extracted once per run
// into the writable folder's "asset-cache/".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

class ZipArchive;

class FileUtils {
public:
    static FileUtils& getInstance();                                  // the process-wide instance

    void setSearchPaths(const std::vector<std::string>& paths);       // replaces the asset search paths (first wins)
    void addSearchPath(const std::string& path, bool front = false);  // adds one folder or archive at the end (or front), made absolute
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    static bool isAbsolutePath(const std::string& path);              // true for paths starting with '/'
    std::string fullPathForFilename(const std::string& filename) const; // a real file for the first search path holding it; absolute as is; "" when none
    bool isFileExist(const std::string& filename) const;             // true when a regular file (or archived file) is found for the name

    std::string getWritablePath() const;                              // the writable folder, ending in '/'
    void setWritablePath(const std::string& path);                    // points the writable folder elsewhere, made absolute ('/' appended)

    std::vector<unsigned char> getDataFromFile(const std::string& filename) const; // the file's bytes; empty when missing
    std::string getStringFromFile(const std::string& filename) const; // the file's text; empty when missing
    ValueMap getValueMapFromFile(const std::string& filename) const;  // a plist's top dict; empty when missing or malformed
    ValueVector getValueVectorFromFile(const std::string& filename) const; // a plist's top array; empty when missing or malformed

private:
    struct Source {
        std::string folder;                                           // ending in '/'; "" for an archive
        std::shared_ptr<ZipArchive> archive;                          // null for a folder (or an unreadable archive)
    };

    FileUtils();
    const Source* sourceOf(const std::string& filename) const;        // the first search path holding a relative name
    std::string extracted(const ZipArchive& archive, const std::string& filename) const; // the extracted copy's path; "" on failure

    std::vector<std::string> searchPaths_;
    std::vector<Source> sources_;                                     // one per search path, in the same order
    std::string writablePath_;
    mutable std::map<std::string, std::string> extractedThisRun_;   // each extracted copy and the archive it came from
};

} // namespace engine
