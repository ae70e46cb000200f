#pragma once
// Where the window opens and how large: the picture fills the usable height of the screen as far
// as it can while it stays sharp, and a remembered place is used only where it fits a screen
// that exists now. Plain arithmetic on the screens' usable areas, so any screen can be tried.

#include <vector>

struct ScreenArea { // a display's usable area, window points
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowPlace {
    int x = -1, y = -1; // -1, -1: centred
    int width = 0, height = 0;
};

class WindowFit {
public:
    static constexpr int frameRoom = 48; // left for the window's title bar and border

    // Window pixels per design point for showing pointsWide x pointsHigh in width x height:
    // the whole number that fills well, else (unless only whole pixels are wanted) the exact
    // fraction, which the window draws at the next whole number and scales down smoothly.
    static float scale(float pointsWide, float pointsHigh, int width, int height, bool wholePixels);
    // The window for the design area of pointsWide x pointsHigh on the first screen.
    static WindowPlace fitted(const std::vector<ScreenArea>& screens, float pointsWide, float pointsHigh, bool wholePixels);
    // wanted, made to fit: a size no larger than the screen it opens on and no smaller than the
    // minimum, and its place kept only when the whole window lies on one screen.
    static WindowPlace clamp(const std::vector<ScreenArea>& screens, WindowPlace wanted, int minimumWidth, int minimumHeight);
};
