#pragma once
// Finding and reading the app's files: assets through ordered search paths, and the writable folder.
// A search path is a folder or a zip archive ("pack.zip", or "app.apk!/assets" for a folder
// inside one); both are searched alike. Archived files are read in memory, straight from the
// archive: nothing is copied into the writable folder, so a read-only or full save folder
// never keeps a picture from being drawn. The full path of an archived file is
// "<archive>!/<folder inside it><name>", which every reader here takes like a real path.
// Every read is bounded: a file larger than maxFileBytes is refused by name.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

class ZipArchive;

class FileUtils {
public:
    static constexpr std::uint64_t maxFileBytes = 64u * 1024u * 1024u; // the most any one read takes
    enum class Read { OK,
                      MISSING,
                      FAILED };

    static FileUtils& getInstance(); // the process-wide instance

    void setSearchPaths(const std::vector<std::string>& paths);      // replaces the asset search paths (first wins)
    void addSearchPath(const std::string& path, bool front = false); // adds one folder or archive at the end (or front), made absolute
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    static bool isAbsolutePath(const std::string& path);                // true for paths starting with '/'
    std::string fullPathForFilename(const std::string& filename) const; // the full path in the first search path holding it; absolute as is; "" when none
    bool isFileExist(const std::string& filename) const;                // true when a regular file (or archived file) is found for the name

    std::string getWritablePath() const;           // the writable folder, ending in '/'
    void setWritablePath(const std::string& path); // points the writable folder elsewhere, made absolute ('/' appended)

    // The file's bytes: MISSING when there is no such file, FAILED with the reason (naming
    // the file) when it cannot be read whole or is larger than maxFileBytes.
    Read readFile(const std::string& filename, std::vector<unsigned char>& bytes, std::string& problem) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const; // the file's bytes; empty when missing, empty and reported as a broken asset when unreadable
    std::string getStringFromFile(const std::string& filename) const;              // the file's text; empty when missing
    ValueMap getValueMapFromFile(const std::string& filename) const;               // a plist's top dict; empty when missing or malformed
    ValueVector getValueVectorFromFile(const std::string& filename) const;         // a plist's top array; empty when missing or malformed

private:
    struct Source {
        std::string folder;                  // ending in '/'; "" for an archive
        std::shared_ptr<ZipArchive> archive; // null for a folder (or an unreadable archive)
    };

    FileUtils();
    const Source* sourceOf(const std::string& filename) const; // the first search path holding a relative name
    // The archive of a full path "<archive>!/<folder><name>" among the search paths, with name; nullptr for any other path.
    const ZipArchive* archiveOf(const std::string& fullPath, std::string& name) const;

    std::vector<std::string> searchPaths_;
    std::vector<Source> sources_; // one per search path, in the same order
    std::string writablePath_;
};

} // namespace engine
