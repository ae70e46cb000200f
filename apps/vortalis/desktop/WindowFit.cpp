#include "WindowFit.h"

#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

namespace {

bool holds(const ScreenArea& screen, int x, int y, int width, int height)
{
    return x >= screen.x && y >= screen.y && x + width <= screen.x + screen.width && y + height <= screen.y + screen.height;
}

} // namespace

float WindowFit::scale(float pointsWide, float pointsHigh, int width, int height, bool wholePixels)
{
    if (pointsWide <= 0.0f || pointsHigh <= 0.0f || width <= 0 || height <= 0)
        return 1.0f;
    return engine::SdlWindow::sharpScale(
        std::min(static_cast<float>(width) / pointsWide, static_cast<float>(height) / pointsHigh), wholePixels);
}

WindowPlace WindowFit::fitted(const std::vector<ScreenArea>& screens, float pointsWide, float pointsHigh, bool wholePixels)
{
    WindowPlace place;
    const ScreenArea screen = screens.empty() ? ScreenArea{0, 0, 640, 480} : screens.front();
    const float points = scale(pointsWide, pointsHigh, screen.width, screen.height - frameRoom, wholePixels);
    place.width = std::max(1, static_cast<int>(std::lround(pointsWide * points)));
    place.height = std::max(1, static_cast<int>(std::lround(pointsHigh * points)));
    return place;
}

WindowPlace WindowFit::clamp(const std::vector<ScreenArea>& screens, WindowPlace wanted, int minimumWidth, int minimumHeight)
{
    if (screens.empty())
        return wanted;
    const bool placed = !(wanted.x == -1 && wanted.y == -1);
    // The screen the window's middle is on, else the first.
    const ScreenArea* screen = &screens.front();
    for (const ScreenArea& s : screens)
        if (placed && holds(s, wanted.x + wanted.width / 2, wanted.y + wanted.height / 2, 0, 0))
            screen = &s;
    wanted.width = std::clamp(wanted.width, std::min(minimumWidth, screen->width), screen->width);
    // The title bar stands above the window's inside and needs its room on the screen too.
    const int tallest = std::max(1, screen->height - frameRoom);
    wanted.height = std::clamp(wanted.height, std::min(minimumHeight, tallest), tallest);
    const bool fits = placed && std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& s) {
                          return holds(s, wanted.x, wanted.y, wanted.width, wanted.height);
                      });
    if (!fits)
        wanted.x = wanted.y = -1;
    return wanted;
}
