#include "engine/ZipArchive.h"

#include <zip.h>

#include <utility>

namespace engine {

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, const std::string& folder, std::string& problem,
                                             std::uint64_t entryCap)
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
    if (!inner.empty() && inner.back() != '/')
        inner += '/';
    return std::unique_ptr<ZipArchive>(new ZipArchive(archive, path, std::move(inner), entryCap));
}

ZipArchive::ZipArchive(zip* archive, std::string path, std::string folder, std::uint64_t entryCap)
    : archive_(archive), path_(std::move(path)), folder_(std::move(folder)), entryCap_(entryCap)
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

// The size an entry claims decides the allocation only up to the cap, and the bytes are
// counted as they come: a header that lies about the size cannot make the read take more.
std::optional<std::vector<unsigned char>> ZipArchive::read(const std::string& name, std::string* problem) const
{
    auto refuse = [&](const std::string& why) -> std::optional<std::vector<unsigned char>> {
        if (problem)
            *problem = "the entry " + name + " of " + path_ + " " + why;
        return std::nullopt;
    };
    std::lock_guard<std::mutex> lock(mutex_);
    const long long index = indexOf(name);
    if (index < 0)
        return refuse("is not there");
    zip_stat_t stat;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return refuse("cannot be read: " + std::string(zip_strerror(archive_)));
    if (stat.size > entryCap_)
        return refuse("claims " + std::to_string(stat.size) + " bytes, more than the " + std::to_string(entryCap_) +
                      " an entry may hold");
    zip_file_t* member = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!member)
        return refuse("cannot be read: " + std::string(zip_strerror(archive_)));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(stat.size));
    zip_uint64_t got = 0;
    std::string failure;
    while (got < bytes.size() && failure.empty()) {
        const zip_int64_t step = zip_fread(member, bytes.data() + got, bytes.size() - got);
        if (step < 0)
            failure = "cannot be read: " + std::string(zip_file_strerror(member));
        else if (step == 0)
            failure = "holds " + std::to_string(got) + " bytes, fewer than the " + std::to_string(stat.size) + " it claims";
        else
            got += static_cast<zip_uint64_t>(step);
    }
    unsigned char beyond = 0;
    if (failure.empty()) {
        const zip_int64_t more = zip_fread(member, &beyond, 1);
        if (more > 0)
            failure = "holds more than the " + std::to_string(stat.size) + " bytes it claims";
        else if (more < 0)
            failure = "cannot be read: " + std::string(zip_file_strerror(member));
    }
    zip_fclose(member);
    if (!failure.empty())
        return refuse(failure);
    return bytes;
}

} // namespace engine
