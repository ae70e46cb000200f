// The desktop settings file: read back as written, a missing one is the defaults, a bad value
// falls back alone and is reported once, an unreadable file is reported and left alone.

#include "DesktopSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives each test a settings path in a fresh temporary folder, so the user's own settings are
// never touched.
class DesktopSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vortalis-settings-XXXXXX";
        folder_ = mkdtemp(pattern);
        // The "vortalis" folder inside is not created here, so saving has to cope with a missing
        // parent.
        file_ = (folder_ / "vortalis" / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }
    void write(const std::string& text)
    {
        // Tests that write a file by hand do not go through save(), so they have to make the
        // folder themselves.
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
    settings.windowX = -1200; // a screen left of the first one
    settings.windowY = 0;
    settings.windowWidth = 640;
    settings.windowHeight = 1136;
    settings.fullscreen = true;
    settings.wholePixels = true;
    settings.trimAdStrips = false;
    ASSERT_TRUE(settings.save(file_)); // the folder is made on the way
    DesktopSettings read;
    const DesktopSettings::Report report = DesktopSettings::load(file_, read);
    EXPECT_FALSE(report.unreadable);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_TRUE(read == settings);
    EXPECT_FALSE(fs::exists(file_ + ".new"));

    EXPECT_TRUE(DesktopSettings::load(file_ + ".gone", read).problems.empty());
    EXPECT_TRUE(read == DesktopSettings()) << "a missing file is the defaults";
}

TEST_F(DesktopSettingsTest, ABadValueFallsBackAloneAndItsLineIsNamed)
{
    // Each file has one good line (volume=0.5 unless it is the bad one) that must survive.
    const std::pair<const char*, const char*> cases[] = {
        {"volume=0.5\nvolume=2\n", "line 2"},
        {"volume=0.5\nvolume=loud\n", "line 2"},
        {"volume=0.5\nvolume=\n", "line 2"},
        {"volume=0.5\nmuted=yes\n", "line 2"},
        {"# note\nvolume=0.5\nwindow_width=-5\n", "line 3"},
        {"volume=0.5\ncolour=blue\n", "line 2"},
        {"just words\nvolume=0.5\n", "line 1"},
        {"volume=0.5\nwindow_x=12x\n", "line 2"},
        {"volume=0.5\n\x01\x02\n", "line 2"},
        {"window_width=100001\nvolume=0.5\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        write(text);
        DesktopSettings read;
        const DesktopSettings::Report report = DesktopSettings::load(file_, read);
        EXPECT_FALSE(report.unreadable) << text;
        ASSERT_EQ(report.problems.size(), 1u) << text;
        EXPECT_EQ(report.problems[0].rfind(where, 0), 0u) << text << " -> " << report.problems[0];
        EXPECT_EQ(read.volume, 0.5f) << text << ": the good value is kept";
        EXPECT_EQ(read.windowWidth, 0) << text;
    }
}

TEST_F(DesktopSettingsTest, ABadValueIsRepairedAndReportedOnce)
{
    write("volume=0.3\nwindow_x=oops\n");
    std::ostringstream first, second;
    bool writable = false;
    DesktopSettings::loadOrRepair(file_, first, writable);
    EXPECT_TRUE(writable);
    const DesktopSettings again = DesktopSettings::loadOrRepair(file_, second, writable);
    EXPECT_EQ(first.str(), "vortalis: the settings file " + file_ +
                               ": line 2 is not a setting: window_x=oops; that value is back to its default\n");
    EXPECT_EQ(second.str(), "");
    EXPECT_EQ(again.volume, 0.3f);
    EXPECT_EQ(again.windowX, -1);
}

TEST_F(DesktopSettingsTest, BinaryIsNeverPrintedRaw)
{
    write(std::string("volume=\x01\xff\x1b[2J\n", 13));
    DesktopSettings read;
    const DesktopSettings::Report report = DesktopSettings::load(file_, read);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0], "line 1 is not a setting: volume=\\x01\\xff\\x1b[2J");
}

TEST_F(DesktopSettingsTest, AnUnreadableFileIsReportedAndLeftInPlace)
{
    const std::string big(static_cast<std::size_t>(DesktopSettings::largestFile) + 1, '#');
    const std::string largest(static_cast<std::size_t>(DesktopSettings::largestFile) - 9, '#'); // with its lines: the cap
    struct Case {
        const char* name;
        std::function<void()> make;
        bool unreadable;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(file_); }, true},
        {"endless", [&] { fs::create_directories(fs::path(file_).parent_path()); fs::create_symlink("/dev/zero", file_); }, true},
        {"one byte too large", [&] { write(big); }, true},
        {"as large as allowed", [&] { write(largest + "\nmuted=1\n"); }, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_ / "vortalis");
        c.make();
        std::ostringstream said;
        bool writable = true;
        const DesktopSettings read = DesktopSettings::loadOrRepair(file_, said, writable);
        EXPECT_EQ(writable, !c.unreadable) << c.name;
        EXPECT_EQ(said.str().empty(), !c.unreadable) << c.name << ": " << said.str();
        EXPECT_EQ(read.muted, !c.unreadable) << c.name;
        if (c.unreadable) {
            EXPECT_NE(said.str().find("it is left as it is"), std::string::npos) << said.str();
        }
    }
    EXPECT_EQ(fs::file_size(file_), static_cast<std::uintmax_t>(DesktopSettings::largestFile))
        << "a readable file is not rewritten without need";
}
