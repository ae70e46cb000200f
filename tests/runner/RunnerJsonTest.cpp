#include "RunnerEvents.h"
#include "RunnerJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(RunnerJson, EscapesTextSoEveryLineStaysOneJsonObject)
{
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\ttab\r", "\"two\\nlines\\ttab\\r\""},
        {std::string("nul\0in", 6), "\"nul\\u0000in\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
        {"たからばこ", "\"たからばこ\""},              // UTF-8 passes through
        {"\xF0\x9F\x90\x89", "\"\xF0\x9F\x90\x89\""},  // four-byte sequences too
        {"bad\xff", "\"bad\\ufffd\""},                 // a stray byte
        {"cut\xE3\x81", "\"cut\\ufffd\\ufffd\""},      // a sequence cut short at the end
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},            // an overlong form of '/'
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""}, // a surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunnerJson::quoted(c.text), c.json) << c.json;
}

TEST(RunnerJson, WritesNumbersInTheirShortestExactForm)
{
    // A float has to be shortened at its own precision. Widened to double first, 0.1f would print
    // as 0.10000000149011612.
    EXPECT_EQ(RunnerJson::text(engine::Value(0.1f)), "0.1");
    EXPECT_EQ(RunnerJson::text(engine::Value(0.1)), "0.1");
    EXPECT_EQ(RunnerJson::text(engine::Value(1.0 / 3.0)), "0.3333333333333333");
    EXPECT_EQ(RunnerJson::text(engine::Value(80.0f)), "80");
    EXPECT_EQ(RunnerJson::text(engine::Value(-0.0)), "-0");
    EXPECT_EQ(RunnerJson::text(engine::Value(1e20)), "1e+20");
    EXPECT_EQ(RunnerJson::text(engine::Value(2.5e-7)), "2.5e-07");
    EXPECT_EQ(RunnerJson::text(engine::Value(-7)), "-7");
    // JSON has no form for NaN or infinity, so both become null and the line still parses.
    EXPECT_EQ(RunnerJson::text(engine::Value(std::nan(""))), "null");
    EXPECT_EQ(RunnerJson::text(engine::Value(std::numeric_limits<double>::infinity())), "null");
}

TEST(RunnerJson, WritesNestedValuesInTheirInsertionOrder)
{
    // The keys are deliberately out of alphabetical order: a map that sorted them would write a,
    // m, z.
    const engine::ValueMap fields{{"z", 1}, {"a", engine::ValueVector{true, engine::Value(), "x"}}, {"m", engine::ValueMap{}}};
    EXPECT_EQ(RunnerJson::text(engine::Value(fields)), "{\"z\":1,\"a\":[true,null,\"x\"],\"m\":{}}");
}

TEST(RunnerEvents, PrintsTimeAndKindFirstAndNamesThePluginMapMap)
{
    EXPECT_EQ(RunnerEvents::line(12.345, "ok", {{"line", 3}}), "{\"t\":12.35,\"ev\":\"ok\",\"line\":3}\n");
    EXPECT_EQ(RunnerEvents::line(1.0 / 60.0, "scene", {{"name", "Title"}, {"t", 9}, {"ev", "x"}}),
              "{\"t\":0.02,\"ev\":\"scene\",\"name\":\"Title\"}\n");

    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    RunnerEvents events(sink);
    events.print("plugin", {{"plugin", "AdsIcon"}, {"op", "showAds"}, {"params", engine::ValueMap{{"k", "v"}}}, {"position", 0}});
    events.print("overlay", {{"module", "Message"}, {"id", 4}});
    events.flush();
    std::rewind(sink);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, sink), nullptr);
    EXPECT_STREQ(line, "{\"t\":0.00,\"ev\":\"plugin\",\"plugin\":\"AdsIcon\",\"op\":\"showAds\",\"map\":{\"k\":\"v\"},\"position\":0}\n");
    EXPECT_EQ(events.lastOverlayId("Message"), 4);
    EXPECT_EQ(events.lastOverlayId("Shop"), -1);
    ASSERT_EQ(events.sinceMark().size(), 2u);
    events.mark();
    EXPECT_TRUE(events.sinceMark().empty());
    EXPECT_EQ(events.lastOverlayId("Message"), 4); // a mark keeps what is open
    std::fclose(sink);
}
