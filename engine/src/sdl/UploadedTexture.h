#pragma once
// What a renderer uploaded for one object (a picture, a label's text), kept in the object's
// backend slot. An SDL texture belongs to the renderer that made it, so the upload remembers which
// one; another renderer uploads again, and a texture whose renderer is gone is never touched.

#include "engine/BackendData.h"

#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

class UploadedTexture : public BackendData {
public:
    using SurfaceMaker = std::function<SDL_Surface*()>; // pixels to upload (freed after), or nullptr

    // The slot's texture for this renderer and stamp, made from makeSurface when missing or stale.
    // A failed upload is remembered too, so a broken picture costs one attempt, not one per frame.
    static SDL_Texture* obtain(BackendSlot& slot, SDL_Renderer* renderer, unsigned rendererId,
                               std::uint64_t stamp, const SurfaceMaker& makeSurface);

    static void rendererCreated(unsigned rendererId);
    static void rendererDestroyed(unsigned rendererId); // its textures died with it

    ~UploadedTexture() override;

private:
    UploadedTexture(SDL_Texture* texture, unsigned rendererId, std::uint64_t stamp)
        : texture_(texture), rendererId_(rendererId), stamp_(stamp) {}

    SDL_Texture* texture_;
    unsigned rendererId_;
    std::uint64_t stamp_;
};

} // namespace engine::sdl
