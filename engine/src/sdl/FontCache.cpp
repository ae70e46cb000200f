/*
 * Opens each font on first request and lends out pointers that stay valid until clear is called.
 */
#include "sdl/FontCache.h"

#include "sdl/SdlLibraries.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr int fontGrid = 8;
}

FontCache& FontCache::getInstance()
{
    static FontCache cache;
    return cache;
}

TTF_Font* FontCache::font(const std::string& path, int pixelSize)
{
    const auto key = std::make_pair(path, pixelSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second.get();
    // This failure is not stored, so a later call tries again.
    if (!SdlLibraries::ensureText())
        return nullptr;
    FontPtr opened(TTF_OpenFont(path.c_str(), pixelSize));
    if (opened)
        TTF_SetFontHinting(opened.get(), TTF_HINTING_MONO);
    // A failed open is remembered too, so a missing font costs one attempt per size.
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

void FontCache::clear()
{
    fonts_.clear();
}

// Rounds to the nearest multiple, with one as the minimum: 20 / 8 = 2.5 gives 24, and 3 / 8 gives
// 8.
int FontCache::gridPixelSize(float wantedPixels)
{
    const int multiples = static_cast<int>(std::lround(wantedPixels / fontGrid));
    return fontGrid * std::max(1, multiples);
}

} // namespace engine::sdl
