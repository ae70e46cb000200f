// The desktop settings file: read back as written, a missing one is the defaults, a broken one
// is replaced by the defaults and reported once.

#include "DesktopSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class DesktopSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-settings-XXXXXX";
        folder_ = mkdtemp(pattern);
        file_ = (folder_ / "vortalis" / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }
    void write(const std::string& text)
    {
        fs::create_directories(fs::path(file_).parent_path());
        std::ofstream(file_) << text;
    }

    fs::path folder_;
    std::string file_;
};

} // namespace

TEST_F(DesktopSettingsTest, ReadsBackWhatItWrote)
{
    DesktopSettings settings;
    settings.volume = 0.7f;
    settings.muted = true;
    settings.windowX = 10;
    settings.windowY = 0;
    settings.windowWidth = 640;
    settings.windowHeight = 1136;
    settings.fullscreen = true;
    ASSERT_TRUE(settings.save(file_));                  // the folder is made on the way
    DesktopSettings read;
    std::string problem;
    ASSERT_TRUE(DesktopSettings::load(file_, read, problem)) << problem;
    EXPECT_TRUE(read == settings);
    EXPECT_FALSE(fs::exists(file_ + ".new"));

    EXPECT_TRUE(DesktopSettings::load(file_ + ".gone", read, problem));
    EXPECT_TRUE(read == DesktopSettings()) << "a missing file is the defaults";
}

TEST_F(DesktopSettingsTest, ABrokenFileGivesTheDefaultsAndSaysWhichLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"volume=2\n", "line 1"},          {"volume=loud\n", "line 1"},    {"volume=\n", "line 1"},
        {"muted=yes\n", "line 1"},         {"# note\nwindow_width=-5\n", "line 2"},
        {"fullscreen=1\ncolour=blue\n", "line 2"}, {"just words\n", "line 1"}, {"window_x=12x\n", "line 1"},
        {"volume=0.5\n\x01\x02\n", "line 2"},
    };
    for (const auto& [text, where] : cases) {
        write(text);
        DesktopSettings read;
        read.volume = 0.25f;
        std::string problem;
        EXPECT_FALSE(DesktopSettings::load(file_, read, problem)) << text;
        EXPECT_TRUE(read == DesktopSettings()) << text;
        EXPECT_EQ(problem.rfind(where, 0), 0u) << text << " -> " << problem;
    }
}

TEST_F(DesktopSettingsTest, AFileThatCannotBeReadIsNoFileOfDefaults)
{
    for (const char* unreadable : {"/tmp", "/proc/self/mem"}) {
        DesktopSettings read;
        std::string problem;
        EXPECT_FALSE(DesktopSettings::load(unreadable, read, problem)) << unreadable;
        EXPECT_EQ(problem, "it cannot be read") << unreadable;
        EXPECT_TRUE(read == DesktopSettings()) << unreadable;
    }
}

TEST_F(DesktopSettingsTest, ABrokenFileIsReplacedAndReportedOnce)
{
    write("volume=0.3\nwindow_x=oops\n");
    std::ostringstream first, second;
    DesktopSettings::loadOrReplace(file_, first);
    const DesktopSettings again = DesktopSettings::loadOrReplace(file_, second);
    EXPECT_EQ(first.str(), "vortalis: the settings file " + file_ +
                               " was broken (line 2 is not a setting: window_x=oops); it now holds the defaults\n");
    EXPECT_EQ(second.str(), "");
    EXPECT_TRUE(again == DesktopSettings());
}
