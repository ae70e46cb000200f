#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/PlistReader.h"
#include "engine/ZipArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::PlistReader;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

const std::string kData = VORTALIS_TEST_DATA_DIR;

// Puts the fixture folder on the search path for one test and restores the paths after it.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = files().getSearchPaths();
        files().setSearchPaths({kData});
    }
    void TearDown() override { files().setSearchPaths(saved_); }

    // One instance serves the whole process, so whatever a test sets on it stays set for the
    // following tests unless restored.
    static FileUtils& files() { return FileUtils::getInstance(); }

private:
    std::vector<std::string> saved_;
};

// Lists keys as the map iterates them, without sorting, which is how the tests can check that file
// order survives loading.
std::vector<std::string> keysOf(const ValueMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Makes a new folder under /tmp that the caller has to delete. The result is an empty path on
// failure, so callers assert on it before building file names from it.
std::filesystem::path makeTempFolder()
{
    // Must be a writable array, because mkdtemp replaces the X characters in place and returns a
    // pointer into it.
    char pattern[] = "/tmp/fileutils-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

} // namespace

// The same expectations run on both formats, so a difference in types, order or values between the
// two parsers shows up under the traced name.
TEST_F(FileUtilsTest, ReadsXmlAndBinaryPlistsAlike)
{
    for (const char* name : {"ordered.plist", "ordered-binary.plist"}) {
        SCOPED_TRACE(name);
        ValueMap map = files().getValueMapFromFile(name);
        // Keys in file order; data and date entries are left out.
        EXPECT_EQ(keysOf(map), (std::vector<std::string>{"zeta", "alpha", "mid", "negative", "yes", "no", "list",
                                                         "nested", "text"}));
        EXPECT_EQ(map.at("zeta"), Value(1));
        // A string that looks like a number keeps its string type; the conversion happens only
        // when asInt() asks for it.
        EXPECT_EQ(map.at("alpha"), Value("100"));
        EXPECT_EQ(map.at("alpha").asInt(), 100);
        EXPECT_EQ(map.at("mid").getType(), Value::Type::DOUBLE);
        EXPECT_DOUBLE_EQ(map.at("mid").asDouble(), 2.5);
        EXPECT_EQ(map.at("negative"), Value(-7));
        EXPECT_EQ(map.at("yes"), Value(true));
        EXPECT_EQ(map.at("no"), Value(false));
        EXPECT_EQ(map.at("text"), Value("ゆうしゃ"));
        const ValueVector& list = map.at("list").asValueVector();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0], Value(3));
        EXPECT_EQ(list[1], Value("three"));
        EXPECT_EQ(list[2].asValueMap().at("inner"), Value(4));
        EXPECT_EQ(keysOf(map.at("nested").asValueMap()), (std::vector<std::string>{"b", "a"}));
    }
}

TEST_F(FileUtilsTest, ReadsTopLevelArrays)
{
    for (const char* name : {"array.plist", "array-binary.plist"}) {
        SCOPED_TRACE(name);
        ValueVector vector = files().getValueVectorFromFile(name);
        ASSERT_EQ(vector.size(), 3u);
        EXPECT_EQ(vector[1].asValueMap().at("name"), Value("stairs"));
        EXPECT_EQ(vector[2], Value("tail"));
        EXPECT_TRUE(files().getValueMapFromFile(name).empty()); // an array is not a map
    }
    EXPECT_TRUE(files().getValueVectorFromFile("ordered.plist").empty());
}

// Neither getter hands out a partly read container: input cut off midway counts as no input. The
// last name is the empty string, which must not resolve to the search folder itself.
TEST_F(FileUtilsTest, BadOrMissingPlistsYieldEmptyContainers)
{
    // nul-key-binary.plist: a binary dict key with a NUL inside, which made the plist library abort.
    for (const char* name : {"truncated.plist", "truncated-binary.plist", "not-a-plist.plist",
                             "nul-key-binary.plist", "no-such-file.plist", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(files().getValueMapFromFile(name).empty());
        EXPECT_TRUE(files().getValueVectorFromFile(name).empty());
    }
}

TEST(PlistReaderTest, RejectsNonsenseBytes)
{
    const std::string samples[] = {
        "",
        "bplist00",
        std::string("bplist00\0\0\0", 11),
        "<plist>",
        "<?xml version=\"1.0\"?><plist><dict><key>a",
        std::string(64, '\xff'),
    };
    for (const auto& bytes : samples) {
        EXPECT_TRUE(PlistReader::read(bytes.data(), bytes.size()).isNull());
    }
    EXPECT_TRUE(PlistReader::read(nullptr, 10).isNull());
}

namespace {

// `depth` arrays inside each other around one integer; `between` follows every opening tag.
std::string nestedXml(int depth, const std::string& between = "")
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\"><plist version=\"1.0\">";
    // For depth 2 and no extra text this gives two opening tags, the integer, then two closing
    // tags. With extra text, that text comes before the nested array, so the nested array stays
    // the last element of its parent.
    for (int i = 0; i < depth; ++i)
        xml += "<array>" + between;
    xml += "<integer>1</integer>";
    for (int i = 0; i < depth; ++i)
        xml += "</array>";
    return xml + "</plist>";
}

// The same as a binary plist: object i is an array holding object i + 1, the last an integer.
std::string nestedBinary(int depth)
{
    auto bigEndian = [](std::string& out, uint64_t value, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            out += static_cast<char>((value >> shift) & 0xFF);
    };
    std::string plist = "bplist00";
    std::vector<uint64_t> offsets;
    for (int i = 0; i < depth; ++i) {
        offsets.push_back(plist.size());
        plist += '\xA1';
        bigEndian(plist, static_cast<uint64_t>(i + 1), 4);
    }
    offsets.push_back(plist.size());
    plist += "\x10\x01";
    const uint64_t table = plist.size();
    for (uint64_t offset : offsets)
        bigEndian(plist, offset, 4);
    plist += std::string(6, '\0');
    plist += '\x04'; // offset width
    plist += '\x04'; // reference width
    bigEndian(plist, offsets.size(), 8);
    bigEndian(plist, 0, 8);
    bigEndian(plist, table, 8);
    return plist;
}

// Counts nested arrays by following the last element of each, and stops at an empty array or at a
// value that is no array. Taking the last element matters for samples that put a string in front
// of the nested array.
int arrayLevels(const Value& value)
{
    int levels = 0;
    for (const Value* at = &value; at->isVector() && !at->asValueVector().empty(); at = &at->asValueVector().back())
        ++levels;
    return levels;
}

} // namespace

// The plist library parses recursively: hostile nesting must be refused before it parses,
// and comments must not hide the nesting from that check.
TEST(PlistReaderTest, DeepNestingIsRefusedBeforeTheLibraryParsesIt)
{
    // In the commented sample each level holds a closing tag inside a comment. A check that
    // counted it would see the depth return to zero at each level and let 200000 real levels
    // through.
    const struct {
        const char* name;
        std::string bytes;
    } hostile[] = {
        {"xml", nestedXml(200000)},
        {"xml with comments that close", nestedXml(200000, "<!-- </array> -->")},
        {"binary", nestedBinary(200000)},
        {"just too deep", nestedXml(300)},
    };
    for (const auto& sample : hostile) {
        SCOPED_TRACE(sample.name);
        EXPECT_TRUE(PlistReader::read(sample.bytes.data(), sample.bytes.size()).isNull());
    }

    // Here the extra opening tags are only text. Counting them would give 3 × 200 = 600 levels,
    // more than the 300 refused above, and would reject a valid list.
    const struct {
        const char* name;
        std::string bytes;
    } fine[] = {
        {"xml", nestedXml(200)},
        {"xml with comments and CDATA", nestedXml(200, "<!-- <array> --><string><![CDATA[<array>]]></string>")},
        {"binary", nestedBinary(200)},
    };
    for (const auto& sample : fine) {
        SCOPED_TRACE(sample.name);
        // Besides being accepted, the list must arrive complete, with all 200 levels.
        EXPECT_EQ(arrayLevels(PlistReader::read(sample.bytes.data(), sample.bytes.size())), 200);
    }
}

// The limit is 256 levels. An XML document's <plist> element counts as one of them, so it
// holds one array fewer than a binary one.
TEST(PlistReaderTest, NestingIsTakenUpToTheLimitAndRefusedOnePast)
{
    const struct {
        const char* format;
        int arrays;
        bool taken;
    } cases[] = {
        {"xml", 254, true},
        {"xml", 255, false},
        {"binary", 255, true},
        {"binary", 256, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.arrays));
        const std::string bytes = std::string(c.format) == "xml" ? nestedXml(c.arrays) : nestedBinary(c.arrays);
        const Value value = PlistReader::read(bytes.data(), bytes.size());
        EXPECT_EQ(arrayLevels(value), c.taken ? c.arrays : 0);
    }
}

// A search path given relative to the working folder (as `--assets build/assets` is) still
// finds files, and the full path it yields reads back without being prefixed a second time.
TEST_F(FileUtilsTest, RelativeSearchPathYieldsFullPathsThatReadBack)
{
    const std::filesystem::path working = std::filesystem::current_path();
    const std::filesystem::path data = std::filesystem::path(kData);
    std::filesystem::current_path(data.parent_path());
    // Only the last folder name is given, so it resolves solely because the working folder was
    // moved to its parent.
    files().setSearchPaths({data.filename().string()});
    const std::string full = files().fullPathForFilename("ordered.plist");
    EXPECT_TRUE(FileUtils::isAbsolutePath(full)) << full;
    EXPECT_FALSE(files().getValueMapFromFile(full).empty());
    EXPECT_FALSE(files().getValueMapFromFile("ordered.plist").empty());
    // The working folder belongs to the whole process. The checks above are EXPECTs, so a failing
    // one still reaches this line.
    std::filesystem::current_path(working);
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder)
{
    std::filesystem::path first = makeTempFolder();
    std::filesystem::path second = makeTempFolder();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    std::ofstream(second / "both.txt") << "second";
    std::ofstream(first / "both.txt") << "first";
    std::ofstream(second / "only-second.txt") << "2";
    std::filesystem::create_directory(first / "folder.txt"); // a folder is not a file

    files().setSearchPaths({first.string(), second.string()});
    EXPECT_EQ(files().getStringFromFile("both.txt"), "first");
    EXPECT_EQ(files().fullPathForFilename("only-second.txt"), (second / "only-second.txt").string());
    EXPECT_TRUE(files().isFileExist("only-second.txt"));
    EXPECT_FALSE(files().isFileExist("missing.txt"));
    EXPECT_EQ(files().fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(files().fullPathForFilename("folder.txt"), "");
    EXPECT_FALSE(files().isFileExist("folder.txt"));

    files().addSearchPath(second.string(), true);
    EXPECT_EQ(files().getStringFromFile("both.txt"), "second");

    // Absolute names bypass the search paths.
    std::string absolute = (first / "both.txt").string();
    EXPECT_EQ(files().fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files().getStringFromFile(absolute), "first");
    EXPECT_TRUE(files().getDataFromFile("missing.txt").empty());

    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

// The folder is created with its missing parents when set, and the reported path ends in exactly
// one slash whether or not one was given.
TEST_F(FileUtilsTest, WritablePathEndsInASlashAndExists)
{
    std::string saved = files().getWritablePath();
    std::filesystem::path root = makeTempFolder();
    ASSERT_FALSE(root.empty());
    std::string target = (root / "save" / "deeper").string();
    files().setWritablePath(target);
    EXPECT_EQ(files().getWritablePath(), target + "/");
    EXPECT_TRUE(std::filesystem::is_directory(target));
    files().setWritablePath(target + "/");
    EXPECT_EQ(files().getWritablePath(), target + "/");

    // A relative folder is taken from the working folder once and kept absolute.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(root);
    // The dot parts are resolved too: "save/./relative/../other" becomes "save/other" below root.
    files().setWritablePath("save/./relative/../other");
    // Moved back before the path is read, so a path resolved at reading time rather than when it
    // was set would come out wrong.
    std::filesystem::current_path(working);
    EXPECT_EQ(files().getWritablePath(), (root / "save/other").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "save/other"));
    files().setWritablePath(saved);
    std::filesystem::remove_all(root);
}

// pack.zip holds both.txt ("archive"), the folder sub/ with sub/table.plist, stored.txt (not
// compressed), and assets/inner.txt and assets/both.txt ("archive folder").
TEST_F(FileUtilsTest, ArchivesAreSearchedLikeFolders)
{
    const std::string saved = files().getWritablePath();
    const std::filesystem::path folder = makeTempFolder();
    const std::filesystem::path writable = makeTempFolder();
    ASSERT_FALSE(folder.empty());
    ASSERT_FALSE(writable.empty());
    files().setWritablePath(writable.string());
    std::ofstream(folder / "both.txt") << "folder";
    const std::string pack = kData + "/pack.zip";

    files().setSearchPaths({pack, folder.string()});
    EXPECT_EQ(files().getStringFromFile("both.txt"), "archive");
    EXPECT_EQ(files().getStringFromFile("stored.txt"), "stored as is");
    EXPECT_EQ(files().getValueMapFromFile("sub/table.plist").at("floor").asInt(), 1);
    EXPECT_TRUE(files().isFileExist("sub/table.plist"));
    EXPECT_FALSE(files().isFileExist("sub")); // a folder entry is not a file
    EXPECT_FALSE(files().isFileExist("sub/"));
    EXPECT_FALSE(files().isFileExist("inner.txt")); // below a folder of the archive
    EXPECT_TRUE(files().getDataFromFile("missing.txt").empty());

    // The full path of an archived file names it inside the archive and reads back the same,
    // and nothing of the archive is written into the writable folder.
    const std::string inside = files().fullPathForFilename("sub/table.plist");
    EXPECT_EQ(inside, pack + "!/sub/table.plist");
    EXPECT_TRUE(files().isFileExist(inside));
    EXPECT_EQ(files().getDataFromFile(inside), files().getDataFromFile("sub/table.plist"));
    EXPECT_TRUE(std::filesystem::is_empty(writable));
    std::vector<unsigned char> bytes;
    std::string problem;
    EXPECT_EQ(files().readFile(pack + "!/sub/none.plist", bytes, problem), FileUtils::Read::MISSING);

    files().setSearchPaths({folder.string(), pack});
    EXPECT_EQ(files().getStringFromFile("both.txt"), "folder");
    EXPECT_EQ(files().getStringFromFile("stored.txt"), "stored as is");

    files().setSearchPaths({pack + "!/assets"});
    EXPECT_EQ(files().getStringFromFile("inner.txt"), "inside a folder of the archive");
    EXPECT_FALSE(files().isFileExist("stored.txt"));
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{pack + "!/assets"});

    // The full path of a name follows the source it now comes from.
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("both.txt")), "archive folder");
    files().setSearchPaths({pack});
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("both.txt")), "archive");

    files().setWritablePath(saved);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(writable);
}

TEST_F(FileUtilsTest, AFileThatIsNoArchiveFindsNothing)
{
    const std::string notAnArchive = kData + "/ordered.plist";
    std::string problem;
    EXPECT_EQ(engine::ZipArchive::open(notAnArchive, "", problem), nullptr);
    EXPECT_NE(problem.find(notAnArchive), std::string::npos) << problem;

    files().setSearchPaths({notAnArchive, kData});
    EXPECT_FALSE(files().isFileExist("both.txt"));
    EXPECT_TRUE(files().isFileExist("ordered.plist")); // the next search path still answers
}

TEST_F(FileUtilsTest, AReadThatFailsIsAnErrorNamingTheFile)
{
    engine::AssetReport::reset();
    std::vector<unsigned char> bytes;
    std::string problem;
    EXPECT_EQ(files().readFile("/no/such/file.png", bytes, problem), FileUtils::Read::MISSING);
    // The file is there, but every read of it fails.
    EXPECT_EQ(files().readFile("/proc/self/mem", bytes, problem), FileUtils::Read::FAILED);
    EXPECT_NE(problem.find("cannot read /proc/self/mem"), std::string::npos) << problem;
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(files().getDataFromFile("/proc/self/mem").empty());
    EXPECT_TRUE(engine::AssetReport::wasReported("/proc/self/mem"));
    engine::AssetReport::reset();
}
