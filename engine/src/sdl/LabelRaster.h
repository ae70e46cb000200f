#pragma once
// Turns a label's laid-out lines into pixels: white glyphs without smoothing on a transparent
// canvas covering the label's content size, drawn at a whole multiple of the font's pixel grid.
// The renderer tints the canvas with the text colour and scales it nearest-neighbour.

#include <SDL.h>

namespace engine {
class Label;
}

namespace engine::sdl {

class LabelRaster {
public:
    static SDL_Surface* render(const Label& label, int gridPixels);        // a new ARGB surface, or nullptr (no font, no text)
    static float canvasPixelsPerPoint(const Label& label, int gridPixels); // canvas pixels per design point
};

} // namespace engine::sdl
