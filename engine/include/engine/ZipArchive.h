#pragma once
// A zip archive read as a source of assets (an APK holds its assets in one), through libzip.
// Members are looked up by their path inside the archive below an optional folder and read
// in memory, never more than the entry cap: an entry that claims more, or holds other than
// it claims, is refused by name.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
public:
    // The largest entry read: far above the largest picture, sound, font or table of the pack
    // (the clear font, about 4.4 MB, is the largest).
    static constexpr std::uint64_t maxEntryBytes = 128u * 1024u * 1024u;

    // Opens the archive at path; nullptr with a one-line reason in problem when it cannot be read.
    // entryCap bounds every entry read from it.
    static std::unique_ptr<ZipArchive> open(const std::string& path, const std::string& folder, std::string& problem,
                                            std::uint64_t entryCap = maxEntryBytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& path() const { return path_; }     // the archive file, absolute
    const std::string& folder() const { return folder_; } // the folder inside it that names start from ("" or ending in '/')
    bool contains(const std::string& name) const;         // true for a file (not a folder) of that name
    // Its bytes; nothing when absent, or when unreadable, oversized or of another size than
    // it claims, with the reason (naming the entry) in problem when one is given.
    std::optional<std::vector<unsigned char>> read(const std::string& name, std::string* problem = nullptr) const;

private:
    ZipArchive(zip* archive, std::string path, std::string folder, std::uint64_t entryCap);
    long long indexOf(const std::string& name) const; // the member's index, or -1

    zip* archive_;
    std::string path_;
    std::string folder_;
    std::uint64_t entryCap_;
    mutable std::mutex mutex_; // libzip handles are not shared between threads
};

} // namespace engine
