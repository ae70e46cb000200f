#pragma once
// Draws the node tree with SDL2's 2D API, onto a window or onto an off-screen software surface
// (no display, no video subsystem). Textures are sampled nearest-neighbour so pixel art and the
// pixel font stay crisp at any scale.
//
// Placement: a design point (x, y), origin bottom-left, lands on output pixel
// (offsetX + x * scaleX, outputHeight - (offsetY + y * scaleY)); nothing is drawn outside the
// design area (the letterbox bands of show-all stay the clear colour).
// A transition scene draws the scene it shows with its fade or its sliding columns.
// Main thread only.

#include "engine/Geometry.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class GLView;
class Node;

struct Placement {
    float scaleX = 1.0f; // output pixels per design point
    float scaleY = 1.0f;
    float offsetX = 0.0f; // output pixels left of the design area
    float offsetY = 0.0f; // output pixels below the design area
    Size designArea;      // design points drawn, from (0, 0); zero: no limit

    static Placement fromView(const GLView& view, int outputWidth, int outputHeight); // the view's frame stretched over the output
};

class Renderer {
public:
    static std::unique_ptr<Renderer> createOffscreen(int width, int height); // software surface of width x height pixels; nullptr on failure
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);    // draws into window (accelerated when possible); nullptr on failure
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setPlacement(const Placement& placement); // how design points map onto output pixels
    const Placement& getPlacement() const { return placement_; }
    void setClearColor(const Color4B& color) { clearColor_ = color; } // the letterbox and background colour (black)

    void render(Node* root); // clears, then draws root and everything under it
    void present();          // shows the frame on the window (no-op off-screen)

    int getOutputWidth() const; // output size in pixels
    int getOutputHeight() const;
    Color4B readPixel(int x, int y) const;           // one output pixel, (0, 0) top-left; transparent black outside
    bool savePng(const std::string& path) const;     // writes the last frame as a PNG file; false on failure
    static bool screenshot(const std::string& path); // draws the director's running scene off-screen at the view's frame size into a PNG
    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    unsigned getId() const { return id_; } // tells renderers apart for uploaded textures

private:
    struct Drawing;
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // the off-screen target, owned; nullptr for a window
    unsigned id_ = 0;
    Placement placement_;
    Color4B clearColor_ = Color4B::BLACK;
    std::unique_ptr<Drawing> drawing_;
};

} // namespace engine
