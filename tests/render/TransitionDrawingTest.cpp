// Scene changes as the renderer shows them, driven by the director's fixed steps, and the
// screenshot of the running scene that headless runs write.
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using engine::Color4B;

constexpr Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);

// Steps the director and renders the running scene off screen when a pixel is wanted. Nothing
// depends on real time, so each test picks the moment of a transition by counting steps.
class TransitionDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // an 80 x 80 pixel frame showing a 40 x 40 point design area
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 80, 80)));
        director()->setContentScaleFactor(2.0f);
        director()->setDesignResolutionSize(40, 40, engine::ResolutionPolicy::EXACT_FIT);
        director()->runWithScene(filled(red));
        // Makes the red scene the running one, so that a transition started by a test has an old
        // scene to leave.
        director()->mainLoop();
        renderer_ = engine::Renderer::createOffscreen(80, 80);
        renderer_->setPlacement(engine::Placement::fromView(*director()->getOpenGLView(), 80, 80));
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::Scene* filled(const Color4B& color)
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(color, 40, 40));
        return scene;
    }
    static void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            director()->mainLoop();
    }
    // Renders again on each call, so the colour belongs to the latest step. Positions are in
    // pixels, two to a design point, and (40, 40) is the middle.
    Color4B shown(int x, int y)
    {
        renderer_->render(director()->getRunningScene());
        return renderer_->readPixel(x, y);
    }

    std::unique_ptr<engine::Renderer> renderer_;
};

TEST_F(TransitionDrawingTest, FadeDarkensTheOldSceneThenLightensTheNewOne)
{
    director()->replaceScene(engine::TransitionFade::create(1.0f, filled(blue)));
    steps(16); // a quarter through: the old scene half covered
    const Color4B early = shown(40, 40);
    EXPECT_GT(early.r, 60);
    EXPECT_LT(early.r, 200);
    EXPECT_EQ(early.b, 0);
    steps(30); // three quarters: the new scene half uncovered
    const Color4B late = shown(40, 40);
    EXPECT_EQ(late.r, 0);
    EXPECT_GT(late.b, 60);
    EXPECT_LT(late.b, 200);
    steps(30);
    EXPECT_EQ(shown(40, 40), blue);
}

TEST_F(TransitionDrawingTest, SplitColumnsSlideTheirOwnWay)
{
    auto* split = engine::TransitionSplitCols::create(1.0f, filled(blue));
    director()->replaceScene(split);
    steps(10);
    renderer_->render(director()->getRunningScene());
    const int columns = split->getColumnCount();
    for (int column = 0; column < columns; ++column) {
        const float offset = split->getColumnOffset(column);
        // Offsets are in points, so more than 2 means more than 4 pixels. That puts the sampled
        // rows, 1 and 78, well inside the gap a column leaves.
        ASSERT_GT(std::abs(offset), 2.0f) << column;
        // The middle of the column, multiplied before dividing so that rounding does not add up:
        // three columns give 13, 40 and 66.
        const int x = (80 * column + 40) / columns;
        // a column pushed up leaves its bottom empty and keeps its top; pushed down, the reverse
        const Color4B top = renderer_->readPixel(x, 1), bottom = renderer_->readPixel(x, 78);
        // A positive offset is upwards, and readPixel counts rows from the top, so row 78 is where
        // such a column leaves its gap.
        EXPECT_EQ(offset > 0 ? bottom : top, Color4B::BLACK) << column;
        EXPECT_EQ(offset > 0 ? top : bottom, red) << column;
    }
}

TEST_F(TransitionDrawingTest, ScreenshotWritesTheRunningSceneAtTheFrameSize)
{
    namespace fs = std::filesystem;
    const fs::path png = fs::temp_directory_path() / ("vortalis-shot-" + std::to_string(getpid()) + ".png");
    // A static call that takes the scene and the size from the director, not from the fixture's
    // renderer.
    ASSERT_TRUE(engine::Renderer::screenshot(png.string()));
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 80);
    EXPECT_EQ(loaded->h, 80);
    // The loaded surface has whatever layout suits the file. RGBA32 puts the bytes in the order r,
    // g, b, a on a host of either byte order, so they can be read by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which may be more than 4 * 80, so the row is found with pitch
    // and the column with four bytes a pixel.
    const Uint8* middle = static_cast<const Uint8*>(rgba->pixels) + 40 * rgba->pitch + 4 * 40;
    EXPECT_EQ(Color4B(middle[0], middle[1], middle[2], middle[3]), red);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    fs::remove(png);
}

} // namespace
