#include "sdl/QuadBatch.h"

#include <cmath>

namespace engine::sdl {

void QuadBatch::use(SDL_Texture* texture)
{
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
}

void QuadBatch::addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                        SDL_Color color)
{
    use(texture);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(SDL_Vertex{corners[i], color, uv[i]});
    // SDL's software renderer turns two triangles that make an upright rectangle back into one
    // copy of the source rectangle, much faster than triangles, when they share the rectangle's
    // top-left to bottom-right diagonal; so the shared diagonal is chosen to be that one. Such a
    // copy cannot show a picture turned by a quarter, so those quads go as four triangles around
    // their centre, which it always draws as triangles.
    const bool quarterTurned = std::fabs(corners[0].x - corners[1].x) < 1e-3f;
    if (!quarterTurned) {
        // the diagonal from corner 0 to corner 2 runs from top-left to bottom-right on the output
        static constexpr int acrossFirstDiagonal[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int acrossSecondDiagonal[6] = {1, 2, 3, 1, 3, 0};
        const bool firstDiagonalFalls = (corners[0].x < corners[2].x) == (corners[0].y < corners[2].y);
        for (int i : firstDiagonalFalls ? acrossFirstDiagonal : acrossSecondDiagonal)
            indices_.push_back(first + i);
        return;
    }
    const SDL_FPoint middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const SDL_FPoint middleUv{(uv[0].x + uv[2].x) * 0.5f, (uv[0].y + uv[2].y) * 0.5f};
    vertices_.push_back(SDL_Vertex{middle, color, middleUv});
    for (int i = 0; i < 4; ++i)
        for (int corner : {4, i, (i + 1) % 4})
            indices_.push_back(first + corner);
}

void QuadBatch::addPolygon(const std::vector<SDL_FPoint>& points, SDL_Color color)
{
    if (points.size() < 3)
        return;
    use(nullptr);
    const int first = static_cast<int>(vertices_.size());
    for (const SDL_FPoint& point : points)
        vertices_.push_back(SDL_Vertex{point, color, SDL_FPoint{0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        for (int corner : {0, i, i + 1})
            indices_.push_back(first + corner);
}

void QuadBatch::flush()
{
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++calls_;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::sdl
