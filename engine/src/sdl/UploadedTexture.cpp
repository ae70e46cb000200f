/*
 * Textures are cached per object and rebuilt when the renderer or the stamp differs. A shared set
 * of live renderer ids tells the destructor whether its texture still exists, so each renderer
 * must report its creation and its destruction here.
 */
#include "sdl/UploadedTexture.h"

#include <SDL.h>

#include <memory>
#include <set>

namespace engine::sdl {

namespace {
std::set<unsigned>& liveRenderers()
{
    static std::set<unsigned> live;
    return live;
}
} // namespace

void UploadedTexture::rendererCreated(unsigned rendererId)
{
    liveRenderers().insert(rendererId);
}

void UploadedTexture::rendererDestroyed(unsigned rendererId)
{
    liveRenderers().erase(rendererId);
}

UploadedTexture::~UploadedTexture()
{
    if (texture_ && liveRenderers().count(rendererId_))
        SDL_DestroyTexture(texture_);
}

SDL_Texture* UploadedTexture::obtain(BackendSlot& slot, SDL_Renderer* renderer, unsigned rendererId,
                                     std::uint64_t stamp, const SurfaceMaker& makeSurface)
{
    // An empty slot, or one holding another kind of data, gives null here and leads to a fresh
    // upload.
    auto* current = dynamic_cast<UploadedTexture*>(slot.get());
    if (current && current->rendererId_ == rendererId && current->stamp_ == stamp)
        return current->texture_;

    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = makeSurface()) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Nearest sampling keeps pixel edges sharp when the texture is enlarged.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    slot.set(std::unique_ptr<BackendData>(new UploadedTexture(texture, rendererId, stamp)));
    return texture;
}

} // namespace engine::sdl
