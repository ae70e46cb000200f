#include "stage/StagePicture.h"

#include <gtest/gtest.h>

namespace {

using Kelo::StagePicture;

// Picture and table names are filled in the order of their "%d"s, negatives and zero alike;
// a pattern with fewer "%d"s than numbers keeps its text.
TEST(StagePictureTest, FormatFillsEachNumberInOrder)
{
    const struct {
        std::string made;
        const char* expected;
    } cases[] = {
        {StagePicture::format("field_%d.png", 7), "field_7.png"},
        {StagePicture::format("%d G", -99999999), "-99999999 G"},
        {StagePicture::format("object_%d_%d.png", 0, 12), "object_0_12.png"},
        {StagePicture::format("object_%d_%d_%d.png", 3, 2, 1), "object_3_2_1.png"},
        {StagePicture::format("stage_%d.plist", 30), "stage_30.plist"},
        {StagePicture::format("shared_icon_bg.png", 5), "shared_icon_bg.png"},
        {StagePicture::format("edge_%", 5), "edge_%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

} // namespace
