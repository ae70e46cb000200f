// The window the player opens on screens of given sizes: the design without its ad strips
// (320 x 454 points) fills most of the usable height and stays sharp, and a remembered place is
// kept only where it lies on a screen that exists now.

#include "WindowFit.h"

#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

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

// Window managers answer a place asked for in different ways; each model maps the place asked
// (and how many asks came before) to where the window's inside lands.
TEST(WindowSettler, TheInsideEndsWhereItWasMeantWhateverTheManagerAdds)
{
    struct Case {
        const char* manager;
        std::function<std::pair<int, int>(int x, int y, int ask)> lands;
    };
    const Case cases[] = {
        {"none: exactly where asked", [](int x, int y, int) { return std::make_pair(x, y); }},
        {"frame put where the inside was asked, on every ask",
         [](int x, int y, int) { return std::make_pair(x + 1, y + 20); }},
        {"frame put there only on the first ask, before the frame is known",
         [](int x, int y, int ask) { return ask == 0 ? std::make_pair(x + 1, y + 20) : std::make_pair(x, y); }},
    };
    for (const Case& c : cases) {
        engine::SdlWindow::Settler settler;
        settler.begin(597, 44, 597, 44);
        std::pair<int, int> at = c.lands(settler.askX, settler.askY, 0);
        for (int ask = 1; settler.see(at.first, at.second); ++ask)
            at = c.lands(settler.askX, settler.askY, ask);
        EXPECT_EQ(at, std::make_pair(597, 44)) << c.manager;
    }
}

TEST(WindowSettler, AManagerThatKeepsTheWindowElsewhereIsAskedOnlyAFewTimes)
{
    engine::SdlWindow::Settler settler;
    settler.begin(100, 100, 0, 0);
    EXPECT_FALSE(settler.see(0, 0)) << "where the window was before the ask is no answer yet";
    int asks = 0;
    for (int y = 300; y < 310; ++y)
        asks += settler.see(100, y) ? 1 : 0;
    EXPECT_EQ(asks, engine::SdlWindow::Settler::corrections);
}
