// The content pack the player starts from: refused with one line when it is missing or cannot
// start the game.

#include "AssetFolder.h"
#include "DesktopPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A pack folder that starts empty and is deleted with all its content when the test ends, also
// after a failed check.
class ScratchPack {
public:
    ScratchPack()
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/vortalis-pack-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~ScratchPack() { fs::remove_all(path_); }
    void add(const std::string& name)
    {
        // A file stream does not create folders, so a name such as "fonts/MisakiGothic.ttf" needs
        // its parent made first.
        fs::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name) << "x";
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

} // namespace

TEST(AssetFolder, SaysWhatKeepsAPackFromStartingTheGame)
{
    ScratchPack pack;
    std::string problem;
    EXPECT_FALSE(AssetFolder::use(pack.path() + "/gone", problem));
    EXPECT_EQ(problem, "no asset folder " + pack.path() + "/gone");
    EXPECT_FALSE(AssetFolder::use("", problem));

    // The folder exists but is empty. One missing file is named at a time, scheme.plist before the
    // font, so each file added moves the message on to the next.
    EXPECT_FALSE(AssetFolder::use(pack.path(), problem));
    EXPECT_EQ(problem, "the asset folder " + pack.path() + " is incomplete: it has no scheme.plist");
    pack.add("scheme.plist");
    EXPECT_FALSE(AssetFolder::use(pack.path(), problem));
    EXPECT_EQ(problem, "the asset folder " + pack.path() + " is incomplete: it has no fonts/MisakiGothic.ttf");
    pack.add("fonts/MisakiGothic.ttf");
    EXPECT_TRUE(AssetFolder::use(pack.path(), problem)) << problem;
    EXPECT_TRUE(AssetFolder::use(VORTALIS_ASSET_DIR, problem)) << problem;
}

TEST(AssetFolder, TakesThePackAsOneZipAndSaysWhyAnArchiveCannotBeRead)
{
    ScratchPack pack;
    pack.add("broken.zip");
    std::string problem;
    EXPECT_FALSE(AssetFolder::use(pack.path() + "/broken.zip", problem));
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // wording of the reason after the colon open.
    EXPECT_EQ(problem.rfind("cannot read the archive " + pack.path() + "/broken.zip: ", 0), 0u) << problem;
    EXPECT_TRUE(AssetFolder::use(VORTALIS_ASSET_ZIP, problem)) << problem;
}

TEST(AssetFolder, WindowModeStopsWithStatusTwoBeforeOpeningAWindow)
{
    DesktopOptions options;
    options.assets = "/no/such/pack";
    EXPECT_EQ(DesktopPlayer::run(options), 2);
}
