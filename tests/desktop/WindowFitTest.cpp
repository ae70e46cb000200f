// The window the player opens on screens of given sizes: the design without its ad strips
// (320 x 454 points) fills most of the usable height and stays sharp, and a remembered place is
// kept only where it lies on a screen that exists now.

#include "WindowFit.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WindowFit, TheScaleFillsTheHeightWithWholePixelsWhereTheyFillWell)
{
    struct Case {
        int width, height; // the usable area
        bool wholePixels;
        float scale; // window pixels per design point
    };
    const Case cases[] = {
        {1920, 1040 - WindowFit::frameRoom, false, 2.0f},             // 908 of 992 rows: whole pixels fill well
        {1920, 1080 - WindowFit::frameRoom, false, 1032.0f / 454.0f}, // 2 would fill 88 %: from 3, scaled down
        {3840, 2120 - WindowFit::frameRoom, false, 2072.0f / 454.0f}, // past the old cap of 2, from 5 scaled down
        {3840, 2120 - WindowFit::frameRoom, true, 4.0f},
        {1280, 690 - WindowFit::frameRoom, false, 642.0f / 454.0f}, // 1 would fill 71 %: scaled down smoothly from 2
        {1280, 690 - WindowFit::frameRoom, true, 1.0f},             // unless whole pixels are asked for
        {300, 900, false, 300.0f / 320.0f},                         // narrower than the design: the width decides
        {640, 908, false, 2.0f},                                    // exactly twice
        {0, 0, false, 1.0f},                                        // no screen known
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WindowFit::scale(320, 454, c.width, c.height, c.wholePixels), c.scale) << c.width << "x" << c.height;
}

TEST(WindowFit, TheFittedWindowIsMostOfTheUsableHeight)
{
    const std::pair<ScreenArea, int> cases[] = {
        {{0, 0, 1920, 1040}, 908}, // 87 % of the usable height
        {{0, 0, 1280, 690}, 642},
        {{0, 0, 1920, 1080}, 1032}, // no panel: 96 %
        {{0, 0, 3840, 2120}, 2072},
    };
    for (const auto& [screen, height] : cases) {
        const WindowPlace place = WindowFit::fitted({screen}, 320, 454, false);
        EXPECT_EQ(place.height, height) << screen.height;
        EXPECT_GE(place.height, 0.85 * (screen.height - WindowFit::frameRoom)) << screen.height;
        EXPECT_EQ(place.width, static_cast<int>(std::lround(320.0 * height / 454.0)));
    }
}

TEST(WindowFit, ARememberedPlaceIsKeptOnlyOnAScreenThatHoldsIt)
{
    const std::vector<ScreenArea> two = {{0, 0, 1280, 690}, {1280, 0, 1920, 1040}};
    struct Case {
        const char* what;
        WindowPlace wanted, got;
    };
    const Case cases[] = {
        {"on the first screen", {100, 50, 400, 600}, {100, 50, 400, 600}},
        {"on the second screen", {1500, 100, 640, 908}, {1500, 100, 640, 908}},
        {"saved on a taller screen, now 204 below", {100, 400, 400, 494}, {-1, -1, 400, 494}},
        {"a screen that is gone", {4000, 100, 400, 600}, {-1, -1, 400, 600}},
        {"larger than its screen", {0, 0, 17000, 17000}, {0, 0, 1280, 690 - WindowFit::frameRoom}},
        {"as tall as its screen allows", {0, 0, 400, 642}, {0, 0, 400, 642}},
        {"smaller than the least", {10, 10, 50, 50}, {10, 10, 320, 454}},
        {"centred stays centred", {-1, -1, 400, 600}, {-1, -1, 400, 600}},
    };
    for (const Case& c : cases) {
        const WindowPlace got = WindowFit::clamp(two, c.wanted, 320, 454);
        EXPECT_EQ(got.x, c.got.x) << c.what;
        EXPECT_EQ(got.y, c.got.y) << c.what;
        EXPECT_EQ(got.width, c.got.width) << c.what;
        EXPECT_EQ(got.height, c.got.height) << c.what;
    }
}
