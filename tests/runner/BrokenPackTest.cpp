// A pack that lacks pictures, or one read from its zip, still plays floor 1 to its end.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kFloorOne = std::string(VORTALIS_SOURCE_DIR) + "/tests/walkthroughs/floor_01.txt";

fs::path temporaryFolder()
{
    char pattern[] = "/tmp/vortalis-pack-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? fs::path(made) : fs::path();
}

// The build's pack as a folder of links to every file but one.
fs::path packWithout(const std::string& left)
{
    const fs::path folder = temporaryFolder();
    for (const auto& entry : fs::directory_iterator(VORTALIS_ASSET_DIR))
        if (entry.path().filename() != left)
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    return folder;
}

} // namespace

TEST(BrokenPack, EachMessageWindowPictureMissingIsReportedAndFloorOneStillPlays)
{
    for (const std::string picture : {"event_message_bg.png", "shared_prompt_arrow.png"}) {
        const fs::path pack = packWithout(picture);
        std::string output;
        std::string errors;
        EXPECT_EQ(RunnerProcess::run({"--script", kFloorOne, "--assets", pack.string()}, output, errors), 0)
            << picture << "\n"
            << errors;
        EXPECT_NE(errors.find("vortalis: missing asset " + picture + "\n"), std::string::npos) << errors;
        EXPECT_NE(output.find("\"name\":\"" + picture + "\""), std::string::npos) << picture;
        fs::remove_all(pack);
    }
}

TEST(BrokenPack, TheZippedPackIsReadInMemoryWithoutCopiesInTheSaveFolder)
{
    // Drawn as well as played: the pictures, the font and the sounds all come from the zip.
    const RunnerScriptFile drawn("wait-for scene name=Title\nstart-floor 1\nsettle\nscreenshot floor\n");
    const fs::path saves = temporaryFolder();
    const fs::path shots = temporaryFolder();
    for (const std::string& script : {kFloorOne, drawn.path()}) {
        std::string output;
        std::string errors;
        EXPECT_EQ(RunnerProcess::run({"--script", script, "--assets", VORTALIS_ASSET_ZIP, "--data-dir", saves.string(),
                                      "--screenshots", shots.string()},
                                     output, errors),
                  0)
            << errors;
        EXPECT_EQ(errors.find("asset"), std::string::npos) << errors;
    }
    EXPECT_GT(fs::file_size(shots / "floor.png"), 10000u);
    for (const auto& entry : fs::directory_iterator(saves))
        EXPECT_EQ(entry.path().filename(), "vortalis.db");
    fs::remove_all(saves);
    fs::remove_all(shots);
}

// libpng's own line says only what is wrong inside the file; the game's says which file.
TEST(BrokenPack, APictureThatDoesNotDecodeIsNamedWhenDrawn)
{
    const fs::path pack = packWithout("title_bg.png");
    {
        std::ifstream whole(fs::path(VORTALIS_ASSET_DIR) / "title_bg.png", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(whole), {});
        std::ofstream(pack / "title_bg.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const RunnerScriptFile drawn("wait-for scene name=Title\nsettle\nscreenshot title\n");
    std::string output;
    std::string errors;
    EXPECT_EQ(RunnerProcess::run({"--script", drawn.path(), "--assets", pack.string(), "--screenshots", pack.string()},
                                 output, errors),
              0)
        << errors;
    EXPECT_NE(errors.find("vortalis: broken asset " + (pack / "title_bg.png").string() + ": it cannot be decoded"),
              std::string::npos)
        << errors;
    EXPECT_TRUE(fs::exists(pack / "title.png"));
    fs::remove_all(pack);
}

TEST(BrokenPack, AWalkthroughThatMeetsAMissingMessageTableFails)
{
    const fs::path pack = packWithout("message_1.plist");
    std::string output;
    std::string errors;
    EXPECT_EQ(RunnerProcess::run({"--script", kFloorOne, "--assets", pack.string()}, output, errors), 1);
    EXPECT_NE(errors.find("vortalis: missing asset message_1.plist\n"), std::string::npos) << errors;
    EXPECT_NE(output.find("\"what\":\"a message with its text: message_1.plist is missing\""), std::string::npos)
        << output;
    fs::remove_all(pack);
}
