#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TraceCapture.h"

using namespace engine;

TEST(AssetReportTest, ReportsEachNameOnce)
{
    AssetReport::reset();
    TraceCapture trace;
    testing::internal::CaptureStderr();
    AssetReport::missing("gimic_9.png");
    AssetReport::missing("gimic_9.png");
    AssetReport::missing("se_none.mp3");
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log, "vortalis: missing asset gimic_9.png\nvortalis: missing asset se_none.mp3\n");
    ASSERT_EQ(trace.events.size(), 2u);
    EXPECT_EQ(trace.events[0].first, "missing-asset");
    EXPECT_EQ(trace.events[0].second, (ValueMap{{"name", Value("gimic_9.png")}}));
    EXPECT_EQ(trace.events[1].second, (ValueMap{{"name", Value("se_none.mp3")}}));
    EXPECT_TRUE(AssetReport::wasReported("se_none.mp3"));

    AssetReport::reset();
    EXPECT_FALSE(AssetReport::wasReported("se_none.mp3"));
    testing::internal::CaptureStderr();
    AssetReport::missing("se_none.mp3"); // after a reset it is news again
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vortalis: missing asset se_none.mp3\n");
}

// A picture declaring a huge size in a tiny file would cost gigabytes once decoded: the
// texture is refused on the header's word and reported as broken, like an unreadable one.
TEST(AssetReportTest, PicturesTooLargeOrUnreadableAreBrokenAssets)
{
    char pattern[] = "/tmp/asset-report-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    auto pngDeclaring = [](std::uint32_t width, std::uint32_t height) {
        // The explicit length keeps the zero bytes inside the literal; without it the string would
        // end at the first one.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // PNG stores each side as four bytes, highest first: 20000 is written as 00 00 4E 20.
        for (std::uint32_t side : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                png += static_cast<char>((side >> shift) & 0xFF);
        png += std::string("\x08\x06\0\0\0", 5);
        // Header and sides take 29 bytes, so 71 zero bytes fill the file up to 100; there is no
        // pixel data.
        return png + std::string(100 - png.size(), '\0');
    };
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // anything loads them.
    std::ofstream(folder + "/huge.png", std::ios::binary) << pngDeclaring(20000, 20000);
    // One pixel over the limit is refused, while a side exactly at the limit is accepted below.
    std::ofstream(folder + "/wide.png", std::ios::binary) << pngDeclaring(Texture2D::maxPixelSide + 1, 16);
    std::ofstream(folder + "/largest.png", std::ios::binary) << pngDeclaring(Texture2D::maxPixelSide, 16);
    std::ofstream(folder + "/garbage.png", std::ios::binary) << "not a picture at all";
    // The search paths belong to a singleton and are put back at the end.
    const std::vector<std::string> saved = FileUtils::getInstance().getSearchPaths();
    FileUtils::getInstance().setSearchPaths({folder});
    AssetReport::reset();
    TraceCapture trace;
    testing::internal::CaptureStderr();

    for (const char* name : {"huge.png", "wide.png", "garbage.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        EXPECT_TRUE(AssetReport::wasReported(name));
    }
    // This one must add no report, which is why three events are expected below, not four.
    EXPECT_NE(TextureCache::getInstance()->addImage("largest.png"), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("vortalis: broken asset huge.png: 20000 x 20000 pixels"), std::string::npos) << log;
    ASSERT_EQ(trace.events.size(), 3u);
    EXPECT_EQ(trace.events[0].first, "broken-asset");
    EXPECT_EQ(trace.events[0].second.at("name"), Value("huge.png"));

    // largest.png would otherwise stay in the shared cache after its file is gone.
    TextureCache::getInstance()->removeAllTextures();
    FileUtils::getInstance().setSearchPaths(saved);
    std::filesystem::remove_all(folder);
    AssetReport::reset();
}

TEST(TraceTest, WithoutASinkNothingIsEmitted)
{
    Trace::setSink(nullptr);
    EXPECT_FALSE(Trace::enabled());
    Trace::emit("scene", {{"name", Value("Title")}}); // no receiver: must simply do nothing
    {
        TraceCapture trace;
        EXPECT_TRUE(Trace::enabled());
        Trace::emit("scene", {{"name", Value("Title")}});
        EXPECT_EQ(trace.events.size(), 1u);
    }
    EXPECT_FALSE(Trace::enabled());
}
