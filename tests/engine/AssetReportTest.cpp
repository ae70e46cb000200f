#include "engine/AssetReport.h"
#include "engine/Trace.h"

#include <gtest/gtest.h>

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
    AssetReport::missing("se_none.mp3");       // after a reset it is news again
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vortalis: missing asset se_none.mp3\n");
}

TEST(TraceTest, WithoutASinkNothingIsEmitted)
{
    Trace::setSink(nullptr);
    EXPECT_FALSE(Trace::enabled());
    Trace::emit("scene", {{"name", Value("Title")}});  // no receiver: must simply do nothing
    {
        TraceCapture trace;
        EXPECT_TRUE(Trace::enabled());
        Trace::emit("scene", {{"name", Value("Title")}});
        EXPECT_EQ(trace.events.size(), 1u);
    }
    EXPECT_FALSE(Trace::enabled());
}
