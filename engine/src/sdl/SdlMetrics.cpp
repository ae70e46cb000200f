#include "BackendMetrics.h"

#include "sdl/FontCache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::backend {

namespace {

TTF_Font* fontAt(const std::string& path, float size)
{
    if (path.empty())
        return nullptr;
    return sdl::FontCache::getInstance().font(path, std::max(1, static_cast<int>(std::lround(size))));
}

} // namespace

bool fontOpens(const std::string& fontPath, float size) { return fontAt(fontPath, size) != nullptr; }

bool fontLineSkip(const std::string& fontPath, float size, float& lineSkip)
{
    TTF_Font* font = fontAt(fontPath, size);
    if (!font)
        return false;
    lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    return true;
}

bool textWidth(const std::string& fontPath, float size, const std::string& text, float& width)
{
    TTF_Font* font = fontAt(fontPath, size);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return false;
    width = static_cast<float>(w);
    return true;
}

void closeFonts() { sdl::FontCache::getInstance().clear(); }

// Decoded once, with no display needed.
bool decodedImageSize(const std::vector<unsigned char>& bytes, int& width, int& height)
{
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!surface)
        return false;
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    return width > 0 && height > 0;
}

} // namespace engine::backend
