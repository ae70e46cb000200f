// Entries of a zip archive are read within the entry cap and only when they hold what they claim.

#include "engine/ZipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t kCap = 4096;

// A one-entry archive "entry.bin" of size zero bytes, deflated, whose recorded size is then
// overwritten with claimed (when given) in both the local and the central header.
class OneEntryArchive {
public:
    OneEntryArchive(std::size_t size, std::int64_t claimed = -1)
    {
        char pattern[] = "/tmp/zip-archive-test-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        path_ = pattern;
        int error = 0;
        zip_t* archive = zip_open(path_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        content_.assign(size, 0);
        zip_source_t* source = zip_source_buffer(archive, content_.data(), content_.size(), 0);
        const zip_int64_t index = zip_file_add(archive, "entry.bin", source, ZIP_FL_OVERWRITE);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
        zip_close(archive);
        if (claimed >= 0)
            claim(static_cast<std::uint32_t>(claimed));
    }
    ~OneEntryArchive() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    void claim(std::uint32_t size)
    {
        std::vector<char> bytes;
        {
            std::ifstream in(path_, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        auto patch = [&](const char* signature, std::size_t offset) {
            const std::string all(bytes.begin(), bytes.end());
            const std::size_t at = all.find(signature);
            ASSERT_NE(at, std::string::npos);
            for (int i = 0; i < 4; ++i)
                bytes[at + offset + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xff);
        };
        patch("PK\x03\x04", 22);
        patch("PK\x01\x02", 24);
        std::ofstream(path_, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::string path_;
    std::vector<unsigned char> content_;
};

} // namespace

TEST(ZipArchiveTest, EntriesAreReadOnlyWithinTheCapAndAtTheirTrueSize)
{
    const struct {
        const char* what;
        std::size_t size;
        std::int64_t claimed; // -1: the true size
        const char* refusal;  // nullptr: read whole
    } cases[] = {
        {"the largest entry accepted", kCap, -1, nullptr},
        {"the smallest entry refused", kCap + 1, -1, "claims 4097 bytes, more than the 4096"},
        {"a claim of gigabytes", 100, 0xFFFFFFF0, "claims 4294967280 bytes"},
        {"an entry holding more than it claims", 2000, 1000, "more than the 1000 bytes it claims"},
        {"an entry holding less than it claims", 1000, 2000, "entry.bin"},
    };
    for (const auto& c : cases) {
        const OneEntryArchive file(c.size, c.claimed);
        std::string problem;
        const auto archive = engine::ZipArchive::open(file.path(), "", problem, kCap);
        ASSERT_NE(archive, nullptr) << c.what << ": " << problem;
        const auto bytes = archive->read("entry.bin", &problem);
        if (!c.refusal) {
            ASSERT_TRUE(bytes.has_value()) << c.what << ": " << problem;
            EXPECT_EQ(bytes->size(), c.size) << c.what;
            continue;
        }
        EXPECT_FALSE(bytes.has_value()) << c.what;
        EXPECT_NE(problem.find("entry.bin"), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(ZipArchiveTest, TheDefaultCapIsFarAboveEveryEntryOfThePack)
{
    std::string problem;
    const auto archive = engine::ZipArchive::open(VORTALIS_ASSET_ZIP, "", problem);
    if (!archive)
        GTEST_SKIP() << "no asset pack: " << problem;
    int error = 0;
    zip_t* pack = zip_open(VORTALIS_ASSET_ZIP, ZIP_RDONLY, &error);
    ASSERT_NE(pack, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(pack, 0); ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(pack, static_cast<zip_uint64_t>(i), 0, &stat), 0);
        EXPECT_LT(stat.size * 16, engine::ZipArchive::maxEntryBytes) << stat.name;
    }
    zip_discard(pack);
}
