#pragma once
// Collects textured quads and filled polygons in output pixels and hands them to SDL in as few
// geometry calls as possible: consecutive shapes of the same texture go out together.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::sdl {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // corners and uv in the order bottom-left, bottom-right, top-right, top-left of the picture
    void addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color);
    void addPolygon(const std::vector<SDL_FPoint>& points, SDL_Color color); // a convex polygon, untextured
    void flush();                                                            // sends what is collected
    std::size_t getCallCount() const { return calls_; }                      // geometry calls since the last reset
    void resetCallCount() { calls_ = 0; }

private:
    void use(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t calls_ = 0;
};

} // namespace engine::sdl
