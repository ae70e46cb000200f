/*
 * Writes a set of plain-coloured pictures once per test suite and gives each test its own renderer
 * and scene. A test makes nodes with sprite() or texture(), adds them to scene_, renders, and
 * compares single pixels using near(); draw() does the last render and read in one call. The
 * pictures live in a folder named after the process id, so parallel test processes do not share
 * files, and the folder goes when the suite ends. The content scale belongs to the shared
 * Director, so SetUp sets it and TearDown puts it back.
 */
#pragma once
// An off-screen renderer of 80 x 80 pixels at 2 pixels per point over a fresh scene, with small
// pictures written for the test run. Textures are 2x pixels (content scale 2), so one texture
// pixel is one output pixel; output rows count down from the top.
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

namespace engine {
// Has to be in namespace engine, where argument-dependent lookup finds it when a failed
// expectation prints a colour. The int() casts make the channels print as numbers instead of
// characters.
inline std::ostream& operator<<(std::ostream& out, const Color4B& c)
{
    return out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
} // namespace engine

namespace render_test {

namespace fs = std::filesystem;
using engine::Color4B;
using engine::Rect;
using engine::Vec2;

inline constexpr Color4B black(0, 0, 0, 255), white(255, 255, 255, 255), red(255, 0, 0, 255), green(0, 255, 0, 255),
    blue(0, 0, 255, 255), yellow(255, 255, 0, 255);
// The font must be installed at this path; tests using it assert hasFont() before they look at
// pixels.
inline constexpr const char* pixelFont = "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf";

// Writes a PNG of width x height whose pixel (x, y from the top) is paint(x, y).
inline void writePicture(const fs::path& path, int width, int height, const std::function<Color4B(int, int)>& paint)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT_ leaves only this function, which must return void for it to compile; the caller
    // carries on with the next picture.
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color4B c = paint(x, y);
            // Rows are stepped by pitch, which may be larger than 4 * width. RGBA32 means the
            // bytes lie in memory as red, green, blue, alpha on either byte order, which is what
            // the four writes below rely on.
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            Uint8* p = row + 4 * x;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// Compares channel by channel and ignores alpha. With a tolerance of 2, a red of 126 matches 128
// and 125 does not. EXPECT_PRED3 passes all three arguments, so the default does not apply there.
inline bool near(const Color4B& a, const Color4B& b, int tolerance = 2)
{
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class OffscreenRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = fs::temp_directory_path() / ("vortalis-render-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        // sheet: two 4x4 frames side by side, red then green
        writePicture(folder_ / "sheet.png", 8, 4, [](int x, int) { return x < 4 ? red : green; });
        writePicture(folder_ / "white.png", 8, 8, [](int, int) { return white; });
        writePicture(folder_ / "updown.png", 8, 8, [](int, int y) { return y < 4 ? red : blue; });
        writePicture(folder_ / "leftright.png", 8, 8, [](int x, int) { return x < 4 ? red : blue; });
        writePicture(folder_ / "green.png", 8, 8, [](int, int) { return green; });
        writePicture(folder_ / "blue.png", 8, 8, [](int, int) { return blue; });
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    void SetUp() override
    {
        engine::Director::getInstance()->setContentScaleFactor(2.0f);
        renderer_ = engine::Renderer::createOffscreen(80, 80);
        ASSERT_TRUE(renderer_);
        // Two pixels per point and no offset: the surface spans 40 x 40 points, and point (x, y)
        // lies at column 2x and 2y pixels up from the bottom edge. Point (10, 10) is therefore
        // around pixel (20, 60).
        renderer_->setPlacement({2.0f, 2.0f, 0.0f, 0.0f, {}});
        scene_ = engine::Scene::create();
    }
    void TearDown() override
    {
        // The scene lets go of its nodes first, then the drain releases what is still waiting in
        // the pool.
        scene_.reset();
        engine::AutoreleasePool::current().drain();
        engine::Director::getInstance()->setContentScaleFactor(1.0f);
    }

    // EXPECT_ is used because ASSERT_ cannot appear in a function that returns a value. A picture
    // that fails to load is reported by name and the null is still returned.
    engine::Texture2D* texture(const char* name)
    {
        engine::Texture2D* t = engine::Texture2D::createWithFile((folder_ / name).string());
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Positions are in points. An 8-pixel picture at content scale 2 is 4 points wide and so
    // covers 8 output pixels.
    engine::Sprite* sprite(const char* name, Vec2 position, Vec2 anchor = Vec2::ANCHOR_BOTTOM_LEFT)
    {
        engine::Sprite* s = engine::Sprite::createWithTexture(texture(name));
        s->setAnchorPoint(anchor);
        s->setPosition(position);
        return s;
    }
    // Renders the whole scene again on each call, so a change made to a node between two calls
    // shows in the second.
    Color4B draw(int x, int y)
    {
        renderer_->render(scene_.get());
        return renderer_->readPixel(x, y);
    }

    // One path shared by all suites built on this fixture. Each suite fills the folder and removes
    // it again, which works because the suites of a process run one after another.
    static fs::path folder_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::RefPtr<engine::Scene> scene_;
};

inline fs::path OffscreenRenderTest::folder_;

} // namespace render_test
