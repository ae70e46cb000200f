// The still, animated and tappable pictures: placement, opening, taps, areas and endings.

#include "OverlayFixture.h"

#include "engine/Animate.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleAccessibleImage.h"
#include "modules/GameEventModuleSimpleAnimationImage.h"
#include "modules/GameEventModuleSimpleImage.h"

using Kelo::GameEventModuleAccessibleImage;
using Kelo::GameEventModuleSimpleAnimationImage;
using Kelo::GameEventModuleSimpleImage;

namespace {

using Reports = std::vector<std::string>;

// The modules report to the recording script here, with neither stage nor queue behind it. "next"
// in the reports therefore marks the moment a module hands the queue on, and nothing follows from
// it.
class PictureTest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        GameEventModuleSimpleImage::imagePosition = engine::Vec2(pictureX, pictureTop);
        GameEventModuleSimpleAnimationImage::imagePosition = engine::Vec2(pictureX, pictureTop);
        GameEventModuleAccessibleImage::imagePosition = engine::Vec2(pictureX, pictureTop);
    }

    // A point of the 200-pixel-wide fixture picture.
    static engine::Vec2 at(float x, float y) { return onPicture(x, y, 200); }

    // The tags are read from the module's own class, so one helper serves the different picture
    // types. The picture has to be open, as a missing menu is not checked for.
    template <class Module>
    static engine::Node* closeButton(const Module& module)
    {
        return module.getChildByTag(Module::tagMenu)->getChildByTag(Module::tagClose);
    }
};

TEST_F(PictureTest, StillPictureHangsUnderTheHeaderAndAnyTapAfterOpeningClosesIt)
{
    auto still = add<GameEventModuleSimpleImage>(script);
    still->show(1);
    const engine::Node* picture = still->getChildByTag(GameEventModuleSimpleImage::tagImage);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 500);
    EXPECT_FLOAT_EQ(picture->getBoundingBox().getMaxY(), pictureTop);
    EXPECT_FLOAT_EQ(picture->getBoundingBox().getMidX(), pictureX);
    EXPECT_TRUE(still->isVisible());

    tap(at(100, 75)); // handed out before the 0.01 s have passed
    EXPECT_TRUE(script.reports.empty());
    EXPECT_TRUE(still->isOpen);
    tap(at(100, 75)); // on the picture itself
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_FALSE(still->isVisible());
    EXPECT_EQ(still->getChildByTag(GameEventModuleSimpleImage::tagImage), nullptr);
}

TEST_F(PictureTest, FiniteAnimationPlaysItsLoopsAndShowsItsDefaultFrameAgain)
{
    auto animated = add<GameEventModuleSimpleAnimationImage>(script);
    animated->show(1, 1);
    auto* picture = animated->getChildByTag(GameEventModuleSimpleAnimationImage::tagImage);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("animation_1_1.png"))
        << "the floor's sheet is registered when the animation opens";
    auto frameShown = [&](const char* name) {
        return static_cast<engine::Sprite*>(picture)->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
    };
    step(2);
    EXPECT_TRUE(frameShown("animation_1_1.png"));
    EXPECT_TRUE(animated->isOpen);
    EXPECT_FLOAT_EQ(closeButton(*animated)->getPositionY(), pictureTop - 40) << "directly under the 40-high frame";

    tap(at(20, 20));
    EXPECT_TRUE(script.reports.empty()) << "only the close button closes it";
    step(30); // two loops of two 0.1 s frames are over
    EXPECT_TRUE(frameShown("animation_1_0.png"));
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);

    tap(centreOf(closeButton(*animated)));
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_FALSE(animated->isVisible());
}

TEST_F(PictureTest, EndlessAnimationKeepsPlayingUntilClosed)
{
    auto animated = add<GameEventModuleSimpleAnimationImage>(script);
    animated->show(1, 2);
    step(120);
    auto* picture = animated->getChildByTag(GameEventModuleSimpleAnimationImage::tagImage);
    ASSERT_NE(picture, nullptr);
    // Still one action after many rounds: the endless loop runs as a single action and does not
    // pile up.
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1u);
    tap(centreOf(closeButton(*animated)));
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_EQ(animated->getChildByTag(GameEventModuleSimpleAnimationImage::tagImage), nullptr);
}

TEST_F(PictureTest, MissingEntriesCloseAtOnceAndLetTheQueueGoOn)
{
    auto animated = add<GameEventModuleSimpleAnimationImage>(script);
    auto tappable = add<GameEventModuleAccessibleImage>(script);
    animated->show(1, 99);
    animated->show(4, 1); // a floor without an animation table
    tappable->show(1, 99);
    EXPECT_EQ(script.reports, (Reports{"next", "next", "next"}));
    EXPECT_FALSE(animated->isVisible());
    EXPECT_FALSE(tappable->isVisible());
    EXPECT_EQ(tappable->recordId, -1);
    EXPECT_TRUE(engine::AssetReport::wasReported("animation_image_1.plist: animation 99"));
}

// Starts each test with tappable picture 1 of floor 1 open. The step in SetUp matters: taps handed
// out before the opening time has passed are ignored.
class TappablePicture : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        picture = add<GameEventModuleAccessibleImage>(script);
        picture->show(1, 1);
        step();
    }

    engine::RefPtr<GameEventModuleAccessibleImage> picture;
};

// Areas are tried in order. At (25, 25) two overlap: the first launches event 3 but asks for item
// 5, the later one launches event 4 for anybody. With item 6 or none the first is passed over and
// the tap reaches the second.
TEST_F(TappablePicture, FirstReactingAreaWinsAndGatedAreasFallThrough)
{
    struct Case {
        const char* what;
        int selectedItem;
        engine::Vec2 point;
        Reports reports;
    };
    const Case cases[] = {
        {"the gated area with its item", 5, at(25, 25), {"branch 3"}},
        {"another item falls through to the overlapping area", 6, at(25, 25), {"branch 4"}},
        {"no item falls through too", 0, at(25, 25), {"branch 4"}},
        {"only the later area", 5, at(75, 75), {"branch 4"}},
        {"an area without event or dismiss", 0, at(125, 25), {}},
        {"outside every area", 0, at(190, 140), {}},
    };
    // No row touches a dismissing area, so the same open picture serves them all; just the reports
    // are cleared in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.reports.clear();
        script.selectedItem = c.selectedItem;
        tap(c.point);
        EXPECT_EQ(script.reports, c.reports);
        EXPECT_TRUE(picture->isVisible());
    }
}

TEST_F(TappablePicture, CloseButtonHangsUnderThePictureAndMovesTheQueueOn)
{
    const engine::Node* close = closeButton(*picture);
    // The fixture picture is 150 high, so the button sits at 430 - 150 = 280. Position and upper
    // edge agree, which means it is anchored at its top and does not overlap the picture.
    EXPECT_FLOAT_EQ(close->getPositionY(), pictureTop - 150);
    EXPECT_FLOAT_EQ(close->getBoundingBox().getMaxY(), pictureTop - 150);
    tap(centreOf(close));
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_EQ(picture->recordId, -1);
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(TappablePicture, DismissingAreaWithoutEventClosesAndMovesTheQueueOn)
{
    tap(at(175, 25));
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(TappablePicture, DismissingAreaWithAnEventWhoseBranchAppendsNothingStillMovesTheQueueOn)
{
    tap(at(125, 125));
    // The order matters: the event is launched first, and as it has queued nothing the picture
    // itself moves the queue on. Without that "next" the sequence would stop here.
    EXPECT_EQ(script.reports, (Reports{"branch 8", "next"}));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->recordId, -1);
}

TEST_F(TappablePicture, DismissingAreaLeavesTheQueueToARunningBranch)
{
    // Pushes the message from inside launchBranchEvent, so the picture can notice it just after
    // that call returns. A "next" of its own would then advance the queue twice. The message is
    // never played here; TearDown clears it.
    script.onBranch = [](int) { Kelo::GameEventStageAbstract::pushMessage(1, true); };
    tap(at(125, 125));
    EXPECT_EQ(script.reports, Reports{"branch 8"}) << "the branch's end moves the queue on";
    EXPECT_FALSE(picture->isVisible());
}

TEST_F(TappablePicture, EmptyAreaListLeavesOnlyTheCloseButton)
{
    // Shown over the picture that SetUp opened, and tapped at two points that react on picture 1,
    // so areas left over from before would give themselves away.
    picture->show(1, 2);
    step();
    tap(at(25, 25));
    tap(at(175, 25));
    EXPECT_TRUE(script.reports.empty());
    tap(centreOf(closeButton(*picture)));
    EXPECT_EQ(script.reports, Reports{"next"});
}

} // namespace
