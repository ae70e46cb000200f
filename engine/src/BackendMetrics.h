#pragma once
// What the engine's core asks of the drawing backend about fonts and pictures. The SDL
// backend (src/sdl) answers with SDL_ttf and SDL_image; an engine built without SDL answers
// nothing (src/NoBackendMetrics.cpp), so text is measured by estimate and only PNG sizes
// are read.

#include <string>
#include <vector>

namespace engine::backend {

// Whether the font file opens at `size`; true without a backend, which cannot tell.
bool fontOpens(const std::string& fontPath, float size);

// The font's line height at `size`; false when the font does not open (or there is no backend).
bool fontLineSkip(const std::string& fontPath, float size, float& lineSkip);

// The width of `text` in the font at `size`; false when it cannot be measured.
bool textWidth(const std::string& fontPath, float size, const std::string& text, float& width);

// Closes the fonts the backend keeps open.
void closeFonts();

// The pixel size of a picture in a format other than PNG; false when it cannot be decoded.
bool decodedImageSize(const std::vector<unsigned char>& bytes, int& width, int& height);

} // namespace engine::backend
