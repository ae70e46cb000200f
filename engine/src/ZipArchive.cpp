/*
 * Looks up and reads members of a zip archive opened read-only, with names taken relative to one
 * folder inside it. The contains and read calls both resolve names through indexOf, and both hold
 * the mutex while they use the shared libzip handle, which stays open until destruction.
 */
#include "engine/ZipArchive.h"

#include <zip.h>

#include <utility>

namespace engine {

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, const std::string& folder, std::string& problem)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        problem = "cannot read the archive " + path + ": " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return nullptr;
    }
    std::string inner = folder;
    // With the slash settled here, indexOf can simply concatenate: folders "data" and "data/" both
    // turn "a.png" into "data/a.png".
    if (!inner.empty() && inner.back() != '/')
        inner += '/';
    return std::unique_ptr<ZipArchive>(new ZipArchive(archive, path, std::move(inner)));
}

ZipArchive::ZipArchive(zip* archive, std::string path, std::string folder)
    : archive_(archive), path_(std::move(path)), folder_(std::move(folder))
{
}

ZipArchive::~ZipArchive()
{
    zip_discard(archive_);
}

// The caller must already hold mutex_. Directory-style names ending in a slash count as absent.
long long ZipArchive::indexOf(const std::string& name) const
{
    if (name.empty() || name.back() == '/')
        return -1;
    return zip_name_locate(archive_, (folder_ + name).c_str(), 0);
}

bool ZipArchive::contains(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return indexOf(name) >= 0;
}

std::optional<std::vector<unsigned char>> ZipArchive::read(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const long long index = indexOf(name);
    zip_stat_t stat;
    // The size must be known, since it decides how large the buffer is.
    if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* member = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!member)
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.size));
    // An empty member skips the read and yields an empty vector, not nullopt.
    const zip_int64_t got = bytes.empty() ? 0 : zip_fread(member, bytes.data(), bytes.size());
    zip_fclose(member);
    if (got != static_cast<zip_int64_t>(bytes.size()))
        return std::nullopt;
    return bytes;
}

} // namespace engine
