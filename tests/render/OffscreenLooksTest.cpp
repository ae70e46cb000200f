// How labels, menus, batch nodes and clipping look off-screen.
#include "OffscreenFixture.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"

#include <algorithm>

namespace {

using namespace render_test;

class OffscreenLooksTest : public OffscreenRenderTest {
protected:
    std::string path(const char* name) const { return (folder_ / name).string(); }

    // the first and last output columns holding ink of colour in rows from top to bottom
    std::pair<int, int> inkColumns(const Color4B& colour, int top, int bottom) const
    {
        // Start values outside 0 to 79, so a band without ink returns {80, -1}; callers check last
        // >= 0 first. The match is exact, so blended edge pixels do not count as ink. The frame
        // must already be rendered.
        int first = 80, last = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 80; ++x)
                if (renderer_->readPixel(x, y) == colour) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }

    engine::ClippingNode* clipTo(const Rect& rect)
    {
        engine::DrawNode* stencil = engine::DrawNode::create();
        // The rectangle is in points in the clipping node's own space, which is that of its parent
        // as long as the node is not moved. Rect takes a size, so Rect(5, 5, 15, 15) reaches to
        // (20, 20).
        stencil->drawSolidRect(rect.origin, Vec2(rect.getMaxX(), rect.getMaxY()), engine::Color4F::WHITE);
        return engine::ClippingNode::create(stencil);
    }
};

TEST_F(OffscreenLooksTest, LabelsAlignInsideTheirWidth)
{
    struct Case {
        engine::TextHAlignment alignment;
        int firstAtMost, lastAtLeast;
        float middle;
    };
    const Case cases[] = {
        {engine::TextHAlignment::LEFT, 1, 10, -1},
        {engine::TextHAlignment::CENTER, 80, -1, 40},
        {engine::TextHAlignment::RIGHT, 80, 76, -1},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::Label* label = engine::Label::createWithTTF("■", pixelFont, 8, engine::Size(40, 0), c.alignment);
        ASSERT_TRUE(label && label->hasFont());
        label->setTextColor(red);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        scene_->addChild(label);
        renderer_->render(scene_.get());
        const auto [first, last] = inkColumns(red, 56, 79);
        ASSERT_GE(last, 0) << "no ink";
        EXPECT_LE(first, c.firstAtMost);
        EXPECT_GE(last, c.lastAtLeast);
        if (c.middle >= 0) {
            EXPECT_NEAR((first + last) / 2.0f, c.middle, 2.0f);
        }
    }
}

TEST_F(OffscreenLooksTest, TextColourNodeTintAndOpacityMultiply)
{
    engine::Label* label = engine::Label::createWithTTF("■", pixelFont, 16);
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->setColor(engine::Color3B(255, 0, 255)); // leaves only the red of the yellow
    label->setOpacity(128);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene_->addChild(label);
    renderer_->render(scene_.get());
    const engine::Size box = label->getContentSize();
    const Color4B middle = renderer_->readPixel(16, 79 - static_cast<int>(box.height));
    EXPECT_PRED3(near, middle, Color4B(128, 0, 0, 255), 2);
}

TEST_F(OffscreenLooksTest, MenuItemsShowTheirNormalPressedAndDisabledPictures)
{
    engine::MenuItemImage* item =
        engine::MenuItemImage::create(path("white.png"), path("green.png"), path("blue.png"));
    ASSERT_NE(item, nullptr);
    item->setPosition(10, 10);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    scene_->addChild(menu);

    // Point (10, 10), the item's centre, is pixel (20, 60). Each call renders anew and so picks up
    // the state set just before it.
    auto centre = [&] { return draw(20, 60); };
    EXPECT_PRED3(near, centre(), white, 0);
    item->selected();
    EXPECT_PRED3(near, centre(), green, 0);
    // Undone before disabling, so the last check starts from the normal state and not the pressed
    // one.
    item->unselected();
    item->setEnabled(false);
    EXPECT_PRED3(near, centre(), blue, 0);
}

TEST_F(OffscreenLooksTest, BatchNodeChildrenShowTheirFrames)
{
    // The batch and both frames use this one texture object.
    engine::Texture2D* sheet = texture("sheet.png");
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(sheet);
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* s = engine::Sprite::createWithSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, Rect(4.0f * static_cast<float>(i), 0, 4, 4)));
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // A frame of 4 texture pixels is 2 points, so the sprites cover columns 0 to 3 and 20 to
        // 23. The probes at 1 and 21 hit them, and the one at 11 falls in the gap.
        s->setPosition(10.0f * static_cast<float>(i), 0);
        batch->addChild(s);
    }
    scene_->addChild(batch);
    renderer_->render(scene_.get());
    EXPECT_PRED3(near, renderer_->readPixel(1, 78), red, 0);
    EXPECT_PRED3(near, renderer_->readPixel(21, 78), green, 0);
    EXPECT_PRED3(near, renderer_->readPixel(11, 78), black, 0);
}

TEST_F(OffscreenLooksTest, NestedClipsIntersectAndInvertedClipsCutAHole)
{
    // outer (0,0)-(10,10) holding inner (5,5)-(20,20): only (5,5)-(10,10) shows
    engine::ClippingNode* outer = clipTo(Rect(0, 0, 10, 10));
    engine::ClippingNode* inner = clipTo(Rect(5, 5, 15, 15));
    engine::Sprite* big = sprite("white.png", Vec2(0, 0));
    big->setScale(10.0f);
    inner->addChild(big);
    outer->addChild(inner);
    scene_->addChild(outer);

    // inverted (30,0)-(34,4) over an 8-point square at (30,0): all but that corner shows
    engine::ClippingNode* holed = clipTo(Rect(30, 0, 4, 4));
    holed->setInverted(true);
    engine::Sprite* square = sprite("white.png", Vec2(30, 0));
    square->setScale(2.0f);
    holed->addChild(square);
    scene_->addChild(holed);

    struct Probe {
        int x, y;
        Color4B expected;
        const char* what;
    };
    const Probe probes[] = {
        {15, 65, white, "inside both"},
        {5, 65, black, "inside only the outer"},
        {25, 65, black, "inside only the inner"},
        {15, 55, black, "above both"},
        {62, 78, black, "in the hole"},
        {70, 78, white, "right of the hole"},
        {62, 70, white, "above the hole"},
        {70, 70, white, "beside the hole"},
        {78, 70, black, "outside the square"},
    };
    renderer_->render(scene_.get());
    for (const Probe& p : probes)
        EXPECT_PRED3(near, renderer_->readPixel(p.x, p.y), p.expected, 0) << p.what;
}

} // namespace
