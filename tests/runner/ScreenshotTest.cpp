// `screenshot` draws off-screen, so it works with no display at all.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Width and height from a PNG's header chunk, or 0 x 0 when the bytes are no PNG.
std::pair<unsigned, unsigned> pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Twenty-four bytes cover the signature (8), the chunk length and type (4 + 4), the width and
    // the height (4 + 4), so both reads below stay inside the string. A file that cannot be opened
    // reads as empty and ends here too.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 01 40 gives 1 * 256 + 64 = 320. Without
    // the cast to unsigned char, a byte of 0x80 or more could turn negative and spoil the value.
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

} // namespace

TEST(RunnerScreenshot, WritesTheFrameAsAPngWithoutADisplay)
{
    char folder[] = "/tmp/vortalis-shots-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The folder is new and empty, so the pictures can only appear if the run creates all four
    // levels itself.
    const std::string shots = std::string(folder) + "/made/by/the/runner";
    RunnerScriptFile script("settle\nscreenshot title\nstart-floor 1\nsettle\nscreenshot floor-1\n");
    std::string output;
    {
        ScopedEnvironment noDisplay("DISPLAY", nullptr);
        ASSERT_EQ(RunnerProcess::run({"--script", script.path(), "--screenshots", shots, "--frame", "320x568"}, output), 0)
            << output;
    }
    for (const char* name : {"title", "floor-1"}) {
        const std::string path = shots + "/" + name + ".png";
        EXPECT_EQ(pngSize(path), std::make_pair(320u, 568u)) << path;
        std::remove(path.c_str());
    }
    std::filesystem::remove_all(folder);
}
