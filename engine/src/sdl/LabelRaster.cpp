#include "sdl/LabelRaster.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "sdl/FontCache.h"
#include "sdl/SdlHandles.h"

#include <cmath>

namespace engine::sdl {

float LabelRaster::canvasPixelsPerPoint(const Label& label, int gridPixels)
{
    return label.getFontSize() > 0 ? gridPixels / label.getFontSize() : 0.0f;
}

SDL_Surface* LabelRaster::render(const Label& label, int gridPixels)
{
    const Size size = label.getContentSize();
    const float k = canvasPixelsPerPoint(label, gridPixels);
    const int width = static_cast<int>(std::ceil(size.width * k));
    const int height = static_cast<int>(std::ceil(size.height * k));
    if (!label.hasFont() || label.getLines().empty() || width <= 0 || height <= 0)
        return nullptr;
    TTF_Font* font = FontCache::getInstance().font(FileUtils::getInstance().fullPathForFilename(label.getFontFile()),
                                                   gridPixels);
    if (!font)
        return nullptr;

    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas)
        return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);

    const auto& lines = label.getLines();
    const float lineHeight = label.getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float top = 0.0f; // from the canvas top, in points
    if (label.getVerticalAlignment() == TextVAlignment::CENTER)
        top = (size.height - textHeight) * 0.5f;
    else if (label.getVerticalAlignment() == TextVAlignment::BOTTOM)
        top = size.height - textHeight;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        SurfacePtr glyphs(TTF_RenderUTF8_Solid(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs)
            continue;
        const float spare = size.width - label.getLineWidth(i);
        float left = 0.0f;
        if (label.getHorizontalAlignment() == TextHAlignment::CENTER)
            left = spare * 0.5f;
        else if (label.getHorizontalAlignment() == TextHAlignment::RIGHT)
            left = spare;
        SDL_Rect at{static_cast<int>(std::lround(left * k)),
                    static_cast<int>(std::lround((top + lineHeight * static_cast<float>(i)) * k)), 0, 0};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
    }
    return canvas.release();
}

} // namespace engine::sdl
