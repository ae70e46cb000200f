#include "sdl/FontCache.h"

#include "sdl/SdlLibraries.h"

#include "engine/AssetReport.h"
#include "engine/FileUtils.h"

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
    if (!SdlLibraries::ensureText())
        return nullptr;
    // The font reads its file as it draws, so its bytes stay in memory as long as it does.
    auto bytes = fileBytes_.find(path);
    if (bytes == fileBytes_.end()) {
        std::vector<unsigned char> read;
        std::string problem;
        if (FileUtils::getInstance().readFile(path, read, problem) == FileUtils::Read::FAILED)
            AssetReport::broken(path, problem);
        bytes = fileBytes_.emplace(path, std::move(read)).first;
    }
    FontPtr opened;
    if (!bytes->second.empty())
        opened.reset(TTF_OpenFontRW(
            SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())), 1, pixelSize));
    if (opened)
        TTF_SetFontHinting(opened.get(), TTF_HINTING_MONO);
    // A failed open is remembered too, so a missing font costs one attempt per size.
    return fonts_.emplace(key, std::move(opened)).first->second.get();
}

void FontCache::clear()
{
    fonts_.clear();
    fileBytes_.clear();
}

// Rounds to the nearest multiple, with one as the minimum: 20 / 8 = 2.5 gives 24, and 3 / 8 gives
// 8.
int FontCache::gridPixelSize(float wantedPixels)
{
    const int multiples = static_cast<int>(std::lround(wantedPixels / fontGrid));
    return fontGrid * std::max(1, multiples);
}

} // namespace engine::sdl
