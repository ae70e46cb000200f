/*
 * Each start-up result sits in a function-local static, so a failure is kept too and not retried.
 */
#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

bool SdlLibraries::ensureText()
{
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

bool SdlLibraries::ensureImages()
{
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    return ready;
}

} // namespace engine::sdl
