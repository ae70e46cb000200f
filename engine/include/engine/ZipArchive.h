#pragma once
// A zip archive read as a source of assets (an APK holds its assets in one), through libzip.
// Members are looked up by their path inside the archive below an optional folder.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
public:
    // Opens the archive at path; nullptr with a one-line reason in problem when it cannot be read.
    static std::unique_ptr<ZipArchive> open(const std::string& path, const std::string& folder, std::string& problem);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& path() const { return path_; }                // the archive file, absolute
    const std::string& folder() const { return folder_; }            // the folder inside it that names start from ("" or ending in '/')
    bool contains(const std::string& name) const;                     // true for a file (not a folder) of that name
    std::optional<std::vector<unsigned char>> read(const std::string& name) const; // its bytes; nothing when absent or unreadable

private:
    ZipArchive(zip* archive, std::string path, std::string folder);
    long long indexOf(const std::string& name) const;                 // the member's index, or -1

    zip* archive_;
    std::string path_;
    std::string folder_;
    mutable std::mutex mutex_;                                        // libzip handles are not shared between threads
};

} // namespace engine
