#pragma once
// Starts the SDL libraries the backend needs, once, on first use. Drawing off-screen needs no
// video subsystem, so nothing here opens a display.

namespace engine::sdl {

class SdlLibraries {
public:
    static bool ensureText();   // SDL_ttf
    static bool ensureImages(); // SDL_image with PNG support
};

} // namespace engine::sdl
