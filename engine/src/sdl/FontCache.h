#pragma once
// Open true-type fonts, one per file and pixel size, kept for the whole run.

#include "sdl/SdlHandles.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdl {

class FontCache {
public:
    static FontCache& getInstance();

    TTF_Font* font(const std::string& path, int pixelSize); // the font at that size, nullptr when the file does not open
    void clear();                                           // closes every font (before TTF_Quit)

    // The pixel font is drawn on an 8-pixel grid: rendering at a whole multiple of it keeps every
    // font pixel a square block, and the caller scales the result with nearest-neighbour sampling.
    static int gridPixelSize(float wantedPixels);

private:
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::map<std::string, std::vector<unsigned char>> fileBytes_; // each font file's bytes, read once; empty when unreadable
};

} // namespace engine::sdl
