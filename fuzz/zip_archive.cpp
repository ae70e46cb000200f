// Feeds arbitrary bytes to the asset archive reader as a zip file: opening it and reading
// every entry must never crash, leak or take more memory than the entry cap allows, whatever
// sizes the headers claim.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <zip.h>

#include "engine/ZipArchive.h"

namespace {

constexpr std::uint64_t cap = 1u << 20;

const std::string& scratchFile()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/fuzz-zip-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        return std::string(pattern);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = scratchFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::string problem;
    const auto archive = engine::ZipArchive::open(path, "", problem, cap);
    if (!archive)
        return 0;
    int error = 0;
    zip_t* listing = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!listing)
        return 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(listing, 0) && i < 64; ++i) {
        const char* name = zip_get_name(listing, static_cast<zip_uint64_t>(i), 0);
        if (!name)
            continue;
        const auto bytes = archive->read(name, &problem);
        if (bytes && bytes->size() > cap)
            std::abort();
    }
    zip_discard(listing);
    return 0;
}
