// The window mode's options: read without opening a window.

#include "DesktopPlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the list by value so that a program name can be put in front, as the parser expects the
// layout main receives. The count tells it where to stop, since no null pointer follows the last
// entry.
bool parse(std::vector<const char*> args, DesktopOptions& options, std::string& error)
{
    args.insert(args.begin(), "vortalis");
    return DesktopPlayer::parseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, error);
}

} // namespace

TEST(DesktopOptions, ReadsEveryOption)
{
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--assets", "/a", "--data-dir", "/d", "--log-host", "", "--size", "320x568", "--zoom", "1.5",
                       "--quit-after", "3", "--test-scene"},
                      options, error))
        << error;
    EXPECT_EQ(options.assets, "/a");
    EXPECT_EQ(options.dataDir, "/d");
    EXPECT_TRUE(options.logHostGiven); // an empty host turns the logs off
    EXPECT_EQ(options.logHost, "");
    EXPECT_EQ(options.frameWidth, 320);
    EXPECT_EQ(options.frameHeight, 568);
    EXPECT_FLOAT_EQ(options.zoom, 1.5f);
    EXPECT_DOUBLE_EQ(options.quitAfter, 3.0);
    EXPECT_TRUE(options.testScene);
}

TEST(DesktopOptions, RejectsMalformedOptions)
{
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "640"},
        {"--size", "640x"},
        {"--size", "8x8"},
        {"--size", "640x1136x2"},
        {"--size", "640x9000"},
        {"--size", "x1136"},
        {"--zoom", "0"},
        {"--zoom", "big"},
        {"--quit-after", "-1"},
        {"--assets"},
        {"--headless-ish"},
    };
    for (const auto& args : cases) {
        DesktopOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args.front() << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error, "") << args.front();
    }
}
