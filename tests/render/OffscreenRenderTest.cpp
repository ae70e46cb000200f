// Draws small scenes on the off-screen software surface and checks chosen pixels.
#include "OffscreenFixture.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrame.h"

namespace {

using namespace render_test;
using engine::Rect;
using engine::Vec2;

TEST_F(OffscreenRenderTest, ASmallSceneLandsOnItsPixels)
{
    // a sheet frame: the second (green) rectangle of the sheet, 2 x 2 points at the bottom-left
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture("sheet.png"), Rect(4, 0, 4, 4));
    engine::Sprite* fromSheet = engine::Sprite::createWithSpriteFrame(frame);
    fromSheet->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene_->addChild(fromSheet);

    // white tinted blue at half opacity over black
    engine::Sprite* tinted = sprite("white.png", Vec2(10, 0));
    tinted->setColor(engine::Color3B(0, 0, 255));
    tinted->setOpacity(128);
    scene_->addChild(tinted);

    // red over blue, turned a quarter clockwise about its centre (20, 20): red ends up on the right
    engine::Sprite* turned = sprite("updown.png", Vec2(20, 20), Vec2::ANCHOR_MIDDLE);
    turned->setRotation(90.0f);
    scene_->addChild(turned);

    scene_->addChild(engine::LayerColor::create(yellow, 4, 4));
    scene_->getChildren().back()->setPosition(30, 30);

    // a 12-point white square of which only the clipping rectangle (0,30)-(4,34) shows
    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->drawSolidRect(Vec2(0, 0), Vec2(4, 4), engine::Color4F::WHITE);
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    clipper->setPosition(0, 30);
    engine::Sprite* big = sprite("white.png", Vec2(-4, -4));
    big->setScale(3.0f);
    clipper->addChild(big);
    scene_->addChild(clipper);

    struct Case {
        const char* what;
        int x, y;
        Color4B expected;
    };
    const Case cases[] = {
        {"sheet frame shows its own rectangle", 1, 78, green},
        {"sheet frame ends at 2 points", 5, 78, black},
        {"tint and opacity multiply", 23, 75, Color4B(0, 0, 128, 255)},
        {"rotated: the top half turned right", 43, 40, red},
        {"rotated: the bottom half turned left", 36, 40, blue},
        {"colour layer", 63, 15, yellow},
        {"left of the colour layer", 59, 15, black},
        {"clipped child inside the rectangle", 3, 15, white},
        {"clipped child right of the rectangle", 10, 15, black},
        {"clipped child below the rectangle", 3, 22, black},
    };
    renderer_->render(scene_.get());
    for (const Case& c : cases)
        EXPECT_PRED3(near, renderer_->readPixel(c.x, c.y), c.expected, 2) << c.what;
}

TEST_F(OffscreenRenderTest, RotationTurnsClockwiseAboutTheAnchor)
{
    // red over blue, 4 points square; output pixel (40, 40) is design point (20, 20)
    struct Probe {
        int x, y;
        Color4B expected;
    };
    struct Case {
        float degrees;
        Vec2 anchor;
        float scaleY;
        Probe probes[3];
    };
    const Case cases[] = {
        {0, Vec2::ANCHOR_MIDDLE, 1, {{40, 37, red}, {40, 42, blue}, {35, 40, black}}},
        {90, Vec2::ANCHOR_MIDDLE, 1, {{42, 40, red}, {37, 40, blue}, {40, 35, black}}},
        {180, Vec2::ANCHOR_MIDDLE, 1, {{40, 37, blue}, {40, 42, red}, {35, 40, black}}},
        {270, Vec2::ANCHOR_MIDDLE, 1, {{37, 40, red}, {42, 40, blue}, {40, 35, black}}},
        {45, Vec2::ANCHOR_MIDDLE, 1, {{42, 38, red}, {38, 42, blue}, {36, 36, black}}},
        {90, Vec2::ANCHOR_BOTTOM_LEFT, 1, {{46, 44, red}, {41, 44, blue}, {41, 37, black}}},
        {0, Vec2::ANCHOR_MIDDLE, -1, {{40, 37, blue}, {40, 42, red}, {35, 40, black}}}, // mirrored by scale
        {90, Vec2::ANCHOR_MIDDLE, -1, {{42, 40, blue}, {37, 40, red}, {40, 35, black}}},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::Sprite* turned = sprite("updown.png", Vec2(20, 20), c.anchor);
        turned->setRotation(c.degrees);
        turned->setScaleY(c.scaleY);
        scene_->addChild(turned);
        renderer_->render(scene_.get());
        for (const Probe& p : c.probes)
            EXPECT_PRED3(near, renderer_->readPixel(p.x, p.y), p.expected, 0)
                << c.degrees << " degrees, anchor " << c.anchor.x << ", scale " << c.scaleY << ", probe " << p.x << ", " << p.y;
    }
}

TEST_F(OffscreenRenderTest, ChildrenFollowTheirParentsTurnAndScale)
{
    // A plain node draws nothing itself; it only passes its position, turn and scale on to the
    // child.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(20, 20);
    parent->setRotation(90.0f);
    parent->setScale(2.0f);
    engine::Sprite* child = sprite("white.png", Vec2(4, 0), Vec2::ANCHOR_MIDDLE);
    parent->addChild(child);
    scene_->addChild(parent);
    // (4, 0) turned a quarter clockwise and doubled is (0, -8): design (20, 12), output (40, 56),
    // and the 4-point square is 8 points wide there
    renderer_->render(scene_.get());
    EXPECT_PRED3(near, renderer_->readPixel(40, 56), white, 0);
    // The child is 16 pixels wide around column 40, so it starts at column 32: 33 is inside and 31
    // outside. Without the parent's scale it would be half as wide and nearer to the parent.
    EXPECT_PRED3(near, renderer_->readPixel(33, 56), white, 0);
    EXPECT_PRED3(near, renderer_->readPixel(31, 56), black, 0);
    EXPECT_PRED3(near, renderer_->readPixel(40, 40), black, 0);
}

TEST_F(OffscreenRenderTest, EqualZDrawsInInsertionOrderAndLowerZBeneath)
{
    scene_->addChild(sprite("white.png", Vec2(0, 0)), 1);
    scene_->addChild(engine::LayerColor::create(green, 4, 4), 1); // same z, added later: on top
    scene_->addChild(engine::LayerColor::create(blue, 4, 4), 0);  // lower z, added last: beneath
    EXPECT_PRED3(near, draw(2, 77), green, 0);

    engine::Node* parent = sprite("white.png", Vec2(20, 0));
    parent->addChild(engine::LayerColor::create(red, 2, 2), -1); // negative z: beneath its parent
    scene_->addChild(parent);
    EXPECT_PRED3(near, draw(41, 78), white, 0);
}

TEST_F(OffscreenRenderTest, FlipsMirrorThePicture)
{
    struct Case {
        bool flipX, flipY;
        Color4B left, top;
    };
    const Case cases[] = {
        {false, false, red, red},
        {true, false, blue, red},
        {false, true, red, blue},
        {true, true, blue, blue},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::Sprite* sideways = sprite("leftright.png", Vec2(0, 0));
        sideways->setFlippedX(c.flipX);
        sideways->setFlippedY(c.flipY);
        scene_->addChild(sideways);
        engine::Sprite* upright = sprite("updown.png", Vec2(10, 0));
        upright->setFlippedX(c.flipX);
        upright->setFlippedY(c.flipY);
        scene_->addChild(upright);
        renderer_->render(scene_.get());
        EXPECT_PRED3(near, renderer_->readPixel(1, 77), c.left, 0) << c.flipX << c.flipY;
        EXPECT_PRED3(near, renderer_->readPixel(24, 73), c.top, 0) << c.flipX << c.flipY;
    }
}

TEST_F(OffscreenRenderTest, CascadedOpacityFadesChildren)
{
    engine::Node* holder = engine::Node::create();
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(sprite("white.png", Vec2(0, 0)));
    holder->setOpacity(0);
    scene_->addChild(holder);
    EXPECT_PRED3(near, draw(2, 77), black, 0);
    // The child's own opacity is never set here, so white after this shows that fading the holder
    // did not leave the child faded.
    holder->setOpacity(255);
    EXPECT_PRED3(near, draw(2, 77), white, 0);
}

TEST_F(OffscreenRenderTest, PixelFontStaysCrispAtEverySize)
{
    // 18 and 20 are not multiples of 8, and at these sizes too each pixel has to be exactly red or
    // black, without blended edges.
    for (float size : {8.0f, 16.0f, 18.0f, 20.0f, 24.0f}) {
        scene_->removeAllChildren();
        engine::Label* label = engine::Label::createWithTTF("■A", pixelFont, size);
        ASSERT_TRUE(label && label->hasFont()) << size;
        label->setTextColor(red);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        scene_->addChild(label);
        renderer_->render(scene_.get());

        const engine::Size box = label->getContentSize();
        // Counts ink of both characters. The square's cell is 2 * size pixels each way, 256 pixels
        // at size 8, and the bound of size * size * 4 / 3 is a third of that: more than 85 must be
        // red.
        int inked = 0;
        // The box is in points, hence the doubling to pixels. The limit of 80 keeps the reads on
        // the surface when the text is larger than it, and y counts up from the bottom edge.
        for (int y = 0; y < static_cast<int>(box.height * 2) && y < 80; ++y)
            for (int x = 0; x < static_cast<int>(box.width * 2) && x < 80; ++x) {
                const Color4B pixel = renderer_->readPixel(x, 79 - y);
                EXPECT_TRUE(pixel == red || pixel == black) << "blurred pixel at size " << size << ": " << pixel;
                inked += pixel == red;
            }
        // the full-width square covers most of its cell
        EXPECT_GT(inked, static_cast<int>(size * size * 4 / 3)) << size;
        // Half the square's width in points, times two pixels per point, is column 8 at size 8;
        // box.height is again half the pixel height.
        const Color4B middle = renderer_->readPixel(static_cast<int>(size * 0.5f * 2), 79 - static_cast<int>(box.height));
        EXPECT_EQ(middle, red) << "the middle of the square at size " << size;
    }
}

TEST_F(OffscreenRenderTest, ShowAllKeepsTheLetterboxClear)
{
    // a 40 x 40 point design area on an 80 x 100 pixel frame: 10 pixels of border above and below
    engine::RefPtr<engine::GLView> view(engine::GLView::createWithRect("test", Rect(0, 0, 80, 100)));
    view->setDesignResolutionSize(40, 40, engine::ResolutionPolicy::SHOW_ALL);
    auto tall = engine::Renderer::createOffscreen(80, 100);
    tall->setPlacement(engine::Placement::fromView(*view, 80, 100));
    scene_->addChild(engine::LayerColor::create(white, 40, 60)); // taller than the design area
    tall->render(scene_.get());
    EXPECT_PRED3(near, tall->readPixel(40, 5), black, 0);
    EXPECT_PRED3(near, tall->readPixel(40, 11), white, 0);
    EXPECT_PRED3(near, tall->readPixel(40, 89), white, 0);
    EXPECT_PRED3(near, tall->readPixel(40, 95), black, 0);
}

TEST_F(OffscreenRenderTest, PngHoldsTheFrame)
{
    // Covers columns 0 to 19 and rows 70 to 79, so in the saved picture row 75 is yellow and row
    // 60 is background.
    scene_->addChild(engine::LayerColor::create(yellow, 10, 5));
    renderer_->render(scene_.get());
    const fs::path png = folder_ / "frame.png";
    ASSERT_TRUE(renderer_->savePng(png.string()));

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // Converted because the loaded surface may have another pixel layout, while at() reads four
    // bytes in the order red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 80);
    EXPECT_EQ(rgba->h, 80);
    auto at = [rgba](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(at(5, 75), yellow);
    EXPECT_EQ(at(5, 60), black);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // Saving into a folder that does not exist has to come back as false; savePng is not expected
    // to create it.
    EXPECT_FALSE(renderer_->savePng((folder_ / "no-such-folder" / "x.png").string()));
}

TEST_F(OffscreenRenderTest, AMissingPictureDrawsNothing)
{
    // The fixture writes no picture of this name, so the texture has a size but no file behind it.
    // The RefPtr keeps it alive for the test.
    engine::RefPtr<engine::Texture2D> sized(engine::Texture2D::createWithSize("nothing.png", 8, 8));
    engine::Sprite* ghost = engine::Sprite::createWithTexture(sized.get());
    ghost->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene_->addChild(ghost);
    // Pixel (2, 77) is within the area the sprite would cover, so black there means the background
    // was left untouched.
    EXPECT_PRED3(near, draw(2, 77), black, 0);
}

} // namespace
