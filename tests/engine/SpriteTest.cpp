#include "EngineScene.h"

#include "engine/AssetReport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class SpriteTest : public EngineScene {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so the report and the director
        // are touched while the base fixture is in place.
        EngineScene::SetUp();
        AssetReport::reset();
        director()->setContentScaleFactor(2.0f);
    }
    void TearDown() override
    {
        AssetReport::reset();
        EngineScene::TearDown();
    }
    static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteTest, SheetRegistersItsWellFormedFrames)
{
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u) << "the broken entries are skipped";
    SpriteFrame* second = frames()->getSpriteFrameByName("hero_2.png");
    ASSERT_NE(second, nullptr);
    // In pixels the frame starts at x 32 and is 32 by 16; divided by the scale factor of 2 that is
    // x 16 and 16 by 8 points.
    EXPECT_EQ(second->getRectInPixels(), Rect(32, 0, 32, 16));
    EXPECT_EQ(second->getRect(), Rect(16, 0, 16, 8));
    EXPECT_FALSE(second->isRotated());
    EXPECT_TRUE(frames()->getSpriteFrameByName("turned.png")->isRotated());
    EXPECT_EQ(second->getTexture()->getPixelsWide(), 64);
    // Frames of one sheet share one texture object, compared here by pointer.
    EXPECT_EQ(frames()->getSpriteFrameByName("hero_1.png")->getTexture(), second->getTexture());
    frames()->removeSpriteFramesFromFile("sheet.plist");
    // Removing the sheet takes its frames out of the cache. The raw pointer in second is not read
    // after this, since the test holds no reference of its own to the frame.
    EXPECT_EQ(frames()->getSpriteFrameByName("hero_2.png"), nullptr);
}

TEST_F(SpriteTest, BadSheetsRegisterNothing)
{
    struct Case {
        const char* file;
    };
    for (const Case& c : {Case{"absent.plist"}, Case{"no-texture.plist"}, Case{"picture.png"}}) {
        EXPECT_FALSE(frames()->addSpriteFramesWithFile(c.file)) << c.file;
        EXPECT_EQ(frames()->getSpriteFrameCount(), 0u) << c.file;
    }
    EXPECT_TRUE(AssetReport::wasReported("absent.plist"));
    EXPECT_TRUE(AssetReport::wasReported("absent.png"));
}

TEST_F(SpriteTest, ContentSizeIsTheRectangleInPoints)
{
    frames()->addSpriteFramesWithFile("sheet.plist");
    struct Case {
        const char* what;
        Sprite* sprite;
        Size size;
    };
    Texture2D* texture = TextureCache::getInstance()->addImage("picture.png");
    // Each row builds its sprite another way. picture.png measures 20 by 10 points, which at scale
    // 2 is 40 by 20 pixels, while a rectangle passed to create is already in points and stays 5 by
    // 5. A sprite made from nothing is a valid object of size 0 by 0, not a null pointer.
    const Case cases[] = {
        {"whole file", Sprite::create("picture.png"), Size(20, 10)},
        {"part of a file", Sprite::create("picture.png", Rect(0, 0, 5, 5)), Size(5, 5)},
        {"named frame", Sprite::createWithSpriteFrameName("hero_1.png"), Size(16, 16)},
        {"frame object", Sprite::createWithSpriteFrame(frames()->getSpriteFrameByName("hero_2.png")), Size(16, 8)},
        {"texture", Sprite::createWithTexture(texture), Size(20, 10)},
        {"empty", Sprite::create(), Size(0, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->getContentSize(), c.size) << c.what;
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE) << c.what;
    }
}

TEST_F(SpriteTest, MissingPicturesGiveNothingAndAreReported)
{
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    // Besides absent files, a frame name that was never registered and a null frame also give a
    // null sprite.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("object_9_9.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("nowhere.png"), nullptr);
    // The first picture is missing but the second exists, and the item is still refused. The
    // second has been loaded by then, which is why the texture count below is 1.
    EXPECT_EQ(MenuItemImage::create("nowhere.png", "picture.png"), nullptr);
    EXPECT_TRUE(AssetReport::wasReported("nowhere.png"));
    EXPECT_TRUE(AssetReport::wasReported("object_9_9.png"));
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u) << "only picture.png loaded";
}

TEST_F(SpriteTest, ChangingTheFrameChangesTheSize)
{
    frames()->addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero_1.png");
    SpriteFrame* second = frames()->getSpriteFrameByName("hero_2.png");
    sprite->setSpriteFrame(second);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(second));
    EXPECT_EQ(sprite->getSpriteFrame(), second);
    sprite->setSpriteFrame("absent.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(second)) << "a missing frame leaves the picture as it was";
    // The rectangle is in points: 4 by 4 points become the 8 by 8 pixels read back from the frame
    // below.
    sprite->setTextureRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    EXPECT_EQ(sprite->getSpriteFrame()->getRectInPixels(), Rect(0, 0, 8, 8));
}

TEST_F(SpriteTest, BatchNodeHoldsSpritesOfItsTexture)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("picture.png");
    ASSERT_NE(batch, nullptr);
    // No capacity was passed to create, so this pins the default.
    EXPECT_EQ(batch->getCapacity(), 29u);
    Sprite* tile = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 10, 10));
    batch->addChild(tile);
    EXPECT_EQ(tile->getTexture(), batch->getTexture());
    // Asking the cache again returns the same pointer, so the batch node and later users of the
    // file share one texture.
    EXPECT_EQ(TextureCache::getInstance()->addImage("picture.png"), batch->getTexture());
}

TEST_F(SpriteTest, ClippingRectangleComesFromTheStencilShapes)
{
    DrawNode* stencil = DrawNode::create();
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(320, 0), Vec2(320, 48), Vec2(0, 48)};
    stencil->drawPolygon(corners, 4, Color4F::WHITE, 0, Color4F::WHITE);
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setPosition(0, 50);
    scene_->addChild(clipper);
    EXPECT_EQ(clipper->getClippingRect(), Rect(0, 0, 320, 48));
    // The polygon spans 320 by 48 from the node's own origin. The clipper's y of 50 shows up in
    // the world rectangle alone, as 0 + 50.
    EXPECT_EQ(clipper->getClippingRectInWorld(), Rect(0, 50, 320, 48));
    // The test never adds the stencil as a child, so it runs because the clipper takes it along on
    // entering the scene.
    EXPECT_TRUE(stencil->isRunning()) << "the stencil follows its clipping node";
    EXPECT_FALSE(ClippingNode::create()->hasClippingRect());
}

TEST_F(SpriteTest, LabelsMeasureWithTheirFont)
{
    // The path is absolute, so the machine running the test needs the font there. hasFont is
    // asserted first because the measurements below depend on it.
    const std::string misaki = "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf";
    Label* label = Label::createWithTTF("0 G", misaki, 16);
    ASSERT_TRUE(label->hasFont());
    EXPECT_GT(label->getContentSize().width, 0.0f);
    EXPECT_EQ(label->getLines().size(), 1u);
    const float oneLine = label->getContentSize().height;

    // "あいうえおかきくけこ": ten 3-byte characters, wrapped at a width that holds about four.
    Label* wrapped = Label::createWithTTF("あいうえおかきくけこ", misaki, 16, Size(70, 0));
    // At about four characters a line, ten need at least three lines: 4 + 4 + 2.
    ASSERT_GE(wrapped->getLines().size(), 3u);
    for (std::size_t i = 0; i < wrapped->getLines().size(); ++i)
        EXPECT_LE(wrapped->getLineWidth(i), 70.0f) << i;
    // The given width is reported as the content width even where the lines are narrower; a height
    // of 0 leaves the height to the number of lines.
    EXPECT_EQ(wrapped->getContentSize().width, 70.0f);
    EXPECT_EQ(wrapped->getContentSize().height, oneLine * wrapped->getLines().size());

    Label* words = Label::createWithTTF("one two three four", misaki, 16, Size(90, 0));
    for (const std::string& line : words->getLines())
        EXPECT_NE(line.front(), ' ') << "lines break between words";

    Label* twoLines = Label::createWithTTF("a\nb", misaki, 16);
    EXPECT_EQ(twoLines->getLines(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpriteTest, MissingFontEstimatesItsSizeAndIsReported)
{
    Label* label = Label::createWithTTF("ab日本", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->hasFont());
    // Without a font the size still follows from the text: 60 fits 10 for each of a and b, half
    // the font size of 20, and 20 for each of 日 and 本. By the same measure the four characters of
    // "12 G" below give 40.
    EXPECT_EQ(label->getContentSize(), Size(60, 20));
    EXPECT_TRUE(AssetReport::wasReported("fonts/none.ttf"));
    const unsigned revision = label->getRevision();
    label->setString("12 G");
    // New text must change the revision; the test asks for a different value, not for a larger
    // one.
    EXPECT_NE(label->getRevision(), revision);
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
}

} // namespace
