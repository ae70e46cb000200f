// 300 sprites drawn off-screen through the node tree and as raw SDL_RenderCopy calls of the same
// pictures at the same places, in the same run. Prints the median frame times and their ratio.

#include "BenchStats.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int spriteCount = 300;
constexpr int framesPerRound = 40;
constexpr int rounds = 9;
constexpr int frameWidth = 640, frameHeight = 1136;
constexpr int cell = 64; // pixels of one frame of the 2 x 2 sheet

struct Placed {
    SDL_Rect source;
    SDL_Rect target;
};

// Four 64-pixel frames with soft edges, so blending does real work.
SDL_Surface* makeSheet()
{
    // RGBA32 names the byte order red, green, blue, alpha on any endianness, which is what lets
    // makeSheet write p[0] to p[3] directly.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 2 * cell, 2 * cell, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < sheet->h; ++y)
        for (int x = 0; x < sheet->w; ++x) {
            // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond 4 * w.
            Uint8* p = static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch + 4 * x;
            const int dx = x % cell - cell / 2, dy = y % cell - cell / 2;
            // The sheet is 128 pixels wide and high, so x * 2 and y * 2 reach at most 254 and fit
            // a byte.
            p[0] = static_cast<Uint8>(x * 2), p[1] = static_cast<Uint8>(y * 2), p[2] = 160;
            // Opaque within 32 pixels of the cell's centre, else fully transparent: the corner has
            // dx = dy = -32, and 2048 is not below 1024.
            p[3] = static_cast<Uint8>(dx * dx + dy * dy < (cell / 2) * (cell / 2) ? 255 : 0);
        }
    return sheet;
}

// Mean over one round: 40 frames that take 20 ms together give 0.5.
double millisecondsPerFrame(const std::function<void()>& frame)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < framesPerRound; ++i)
        frame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / framesPerRound;
}

} // namespace

int main()
{
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time from sharing a file.
    const fs::path png = fs::temp_directory_path() / ("vortalis-bench-" + std::to_string(getpid()) + ".png");
    SDL_Surface* sheet = makeSheet();
    IMG_SavePNG(sheet, png.string().c_str());

    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    auto renderer = engine::Renderer::createOffscreen(frameWidth, frameHeight);
    if (!renderer) {
        std::fprintf(stderr, "draw_sprites: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    renderer->setPlacement({2.0f, 2.0f, 0.0f, 0.0f, {}});
    // Raw copies go through the engine's own SDL renderer, so both ways draw to the same output.
    SDL_Renderer* sdl = renderer->getSdlRenderer();

    // The same places for both: a fixed scatter of frames over the whole frame.
    std::vector<Placed> placed;
    unsigned seed = 12345;
    // A fixed seed gives the same scatter on each run; the unsigned product wraps by design. The
    // result lies in 0 to range - 1: the first call, next(576), yields 92. With the range at
    // frameWidth - cell, a sprite's right edge stays within the frame.
    auto next = [&seed](int range) { seed = seed * 1103515245u + 12345u; return static_cast<int>((seed >> 16) % range); };
    for (int i = 0; i < spriteCount; ++i) {
        const int frame = i % 4;
        // Frame 3 takes its source at (64, 64). A braced list is evaluated left to right, so x is
        // drawn from the sequence before y.
        placed.push_back({{(frame % 2) * cell, (frame / 2) * cell, cell, cell},
                          {next(frameWidth - cell), next(frameHeight - cell), cell, cell}});
    }

    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    engine::Texture2D* texture = engine::Texture2D::createWithFile(png.string());
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture, spriteCount);
    for (const Placed& p : placed) {
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(p.source.x, p.source.y, p.source.w, p.source.h));
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        // Halved for the scale of 2, and flipped because y counts upwards here: target (100, 200)
        // becomes (50, 468), which is 936 pixels above the bottom, or 200 below the top.
        sprite->setPosition(p.target.x / 2.0f, (frameHeight - p.target.y) / 2.0f);
        batch->addChild(sprite);
    }
    scene->addChild(batch);
    // Done before any timing, and only once the RefPtr and the addChild calls hold what the scene
    // needs.
    engine::AutoreleasePool::current().drain();

    SDL_Texture* raw = SDL_CreateTextureFromSurface(sdl, sheet);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);

    auto drawRaw = [&] {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Placed& p : placed)
            SDL_RenderCopy(sdl, raw, &p.source, &p.target);
        // SDL may queue draw commands; without the flush a timed frame could end before its copies
        // were carried out.
        SDL_RenderFlush(sdl);
    };
    auto drawTree = [&] {
        renderer->render(scene.get());
        renderer->present();
    };

    // One untimed frame each way keeps first-use work out of the rounds.
    drawRaw();
    drawTree();
    // Both ways must put the same picture on the output.
    const engine::Color4B a = renderer->readPixel(placed[0].target.x + cell / 2, placed[0].target.y + cell / 2);
    // readPixel sees the latest drawing, so the first read belongs to the tree and this redraw
    // must come before the second.
    drawRaw();
    const engine::Color4B b = renderer->readPixel(placed[0].target.x + cell / 2, placed[0].target.y + cell / 2);
    if (a != b)
        std::fprintf(stderr, "draw_sprites: the two ways drew different pictures\n");

    // Rounds alternate between the two ways so that a busy machine slows both alike.
    std::vector<double> rawTimes, treeTimes;
    for (int round = 0; round < rounds; ++round) {
        rawTimes.push_back(millisecondsPerFrame(drawRaw));
        treeTimes.push_back(millisecondsPerFrame(drawTree));
    }
    const double rawMs = median(rawTimes);
    const double treeMs = median(treeTimes);
    std::printf("raw SDL_RenderCopy: %.3f ms per frame (median of %d rounds of %d frames, %d sprites)\n", rawMs, rounds,
                framesPerRound, spriteCount);
    std::printf("node tree:          %.3f ms per frame\n", treeMs);
    std::printf("draw_sprites: ratio %.2f (goal <= 1.5)\n", treeMs / rawMs);

    // Destroyed before the renderer, since SDL frees a renderer's remaining textures along with
    // it.
    SDL_DestroyTexture(raw);
    SDL_FreeSurface(sheet);
    scene.reset();
    renderer.reset();
    fs::remove(png);
    return 0;
}
