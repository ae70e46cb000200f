// The question box, the shop's layout and choices, and the ad panel's icons.

#include "OverlayFixture.h"

#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/TraceCapture.h"
#include "modules/GameEventModuleAd.h"
#include "modules/GameEventModuleConfirm.h"
#include "modules/GameEventModuleShop.h"

using Kelo::GameEventModuleAd;
using Kelo::GameEventModuleConfirm;
using Kelo::GameEventModuleShop;

namespace {

using Reports = std::vector<std::string>;

class ShopTest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        // The position is static and must be set before show, which lays the lines out from it.
        GameEventModuleShop::bgPosition = engine::Vec2(pictureX, pictureTop);
        shop = add<GameEventModuleShop>(script);
    }

    // Lists the buttons in the order they were added: goods and price of line n at 2n and 2n + 1,
    // cancel last. The cast is unchecked, so the menu may hold nothing but label items. The
    // pointers belong to the menu; fetch them again after another show, which builds the lines
    // anew.
    std::vector<engine::MenuItemLabel*> buttons() const
    {
        std::vector<engine::MenuItemLabel*> found;
        for (engine::Node* child : shop->getChildByTag(GameEventModuleShop::tagMenu)->getChildren())
            found.push_back(static_cast<engine::MenuItemLabel*>(child));
        return found;
    }

    static std::string caption(const engine::MenuItemLabel* button)
    {
        return static_cast<engine::Label*>(button->getLabel())->getString();
    }

    static float fontSize(const engine::MenuItemLabel* button)
    {
        return static_cast<engine::Label*>(button->getLabel())->getFontSize();
    }

    engine::RefPtr<GameEventModuleShop> shop;
};

TEST_F(ShopTest, ThreeOptionsAtSixteenStandOneAndAHalfSizesApartWithPricesOnTheRight)
{
    shop->show(1, 1);
    const std::vector<engine::MenuItemLabel*> items = buttons();
    ASSERT_EQ(items.size(), 7u) << "goods and price per line, and the cancel button";
    // The 200 × 150 box hangs from (160, 430): left edge 60, right edge 260, bottom 280.
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const engine::MenuItemLabel* goods = items[static_cast<std::size_t>(line * 2)];
        const engine::MenuItemLabel* price = items[static_cast<std::size_t>(line * 2 + 1)];
        const float top = pictureTop - 8 - line * 24.0f;
        EXPECT_FLOAT_EQ(goods->getBoundingBox().getMinX(), 84) << "after the room for the mark";
        EXPECT_FLOAT_EQ(goods->getBoundingBox().getMaxY(), top);
        EXPECT_FLOAT_EQ(price->getBoundingBox().getMaxX(), 252);
        EXPECT_FLOAT_EQ(price->getBoundingBox().getMidY(), goods->getBoundingBox().getMidY()) << "on one line";
        EXPECT_EQ(goods->getTag(), 101 + line);
        EXPECT_EQ(price->getTag(), 101 + line);
        EXPECT_FLOAT_EQ(fontSize(goods), 16);
    }
    EXPECT_EQ(caption(items[3]), "20") << "a price stored as a number";
    const engine::MenuItemLabel* cancel = items[6];
    EXPECT_EQ(caption(cancel), "やめる");
    EXPECT_FLOAT_EQ(fontSize(cancel), 16);
    EXPECT_FLOAT_EQ(cancel->getBoundingBox().getMinX(), 68);
    EXPECT_FLOAT_EQ(cancel->getBoundingBox().getMinY(), 288);
}

TEST_F(ShopTest, AMarkStandsBeforeTheLineUnderTheFinger)
{
    shop->show(1, 1);
    const std::vector<engine::MenuItemLabel*> items = buttons();
    engine::Node* mark = shop->getChildByTag(GameEventModuleShop::tagCursor);
    EXPECT_FALSE(mark->isVisible()) << "no finger, no mark";
    for (std::size_t line : {2u, 0u}) {
        SCOPED_TRACE(line);
        engine::MenuItemLabel* price = items[line * 2 + 1];
        price->selected();
        EXPECT_TRUE(mark->isVisible());
        EXPECT_FLOAT_EQ(mark->getPositionY(), price->getPositionY()) << "on the price's line too";
        EXPECT_LE(mark->getBoundingBox().getMaxX(), items[line * 2]->getBoundingBox().getMinX()) << "before the goods";
        price->unselected();
        EXPECT_FALSE(mark->isVisible());
    }
    items[0]->selected();
    shop->show(1, 1);
    EXPECT_FALSE(mark->isVisible()) << "a reopened shop starts unmarked";
}

TEST_F(ShopTest, LinesTheUsualBoxCannotHoldGoInTheTallBox)
{
    struct Case {
        int shopId;
        int shownBox;
    };
    // Eight lines at 16 and "やめる" need 224 points; the usual box holds 150, the tall one 260.
    for (const Case& c : {Case{3, GameEventModuleShop::tagBgTall}, Case{1, GameEventModuleShop::tagBg}}) {
        SCOPED_TRACE(c.shopId);
        shop->show(1, c.shopId);
        const int hidden = c.shownBox == GameEventModuleShop::tagBg ? GameEventModuleShop::tagBgTall : GameEventModuleShop::tagBg;
        EXPECT_TRUE(shop->getChildByTag(c.shownBox)->isVisible());
        EXPECT_FALSE(shop->getChildByTag(hidden)->isVisible());
        const engine::Node* box = shop->getChildByTag(c.shownBox);
        const std::vector<engine::MenuItemLabel*> items = buttons();
        EXPECT_GE(items.back()->getBoundingBox().getMinY(), box->getPositionY() - box->getContentSize().height)
            << "やめる inside the box";
    }
}

TEST_F(ShopTest, GoodsWithAPictureShowItBeforeTheirName)
{
    shop->show(1, 3); // its first line has a picture
    const engine::Node* pictures = shop->getChildByTag(GameEventModuleShop::tagPictures);
    ASSERT_EQ(pictures->getChildren().size(), 1u);
    const std::vector<engine::MenuItemLabel*> items = buttons();
    const engine::Rect picture = pictures->getChildren().front()->getBoundingBox();
    EXPECT_LE(picture.getMaxX(), items[0]->getBoundingBox().getMinX()) << "before the name";
    EXPECT_FLOAT_EQ(picture.getMidY(), items[0]->getBoundingBox().getMidY()) << "on its line";
    EXPECT_LE(picture.size.height, 24.0f) << "no taller than the line's pitch";
    EXPECT_FLOAT_EQ(items[2]->getBoundingBox().getMinX(), items[0]->getBoundingBox().getMinX())
        << "every name of the shop stands after the pictures' room";
    shop->show(1, 1);
    EXPECT_TRUE(pictures->getChildren().empty()) << "a shop without pictures keeps none of the last one's";
}

// Shop 2 has no options and shop 99 does not exist, yet both offer cancel, so the player can get
// out. This differs from a missing question or gimmick, which reports "next" by itself.
TEST_F(ShopTest, ShopWithoutOptionsOrMissingShowsOnlyCancelAtTwentyTwo)
{
    for (int shopId : {2, 99}) {
        SCOPED_TRACE(shopId);
        shop->show(1, shopId);
        const std::vector<engine::MenuItemLabel*> items = buttons();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(caption(items[0]), "やめる");
        EXPECT_FLOAT_EQ(fontSize(items[0]), 22);
    }
}

TEST_F(ShopTest, ReopeningShowsOneSetOfLines)
{
    shop->show(1, 1);
    step();
    // The second show comes while the shop is open. Old lines that were not removed first would
    // make 14 buttons.
    shop->show(1, 1);
    EXPECT_EQ(buttons().size(), 7u);
}

TEST_F(ShopTest, OptionsBranchCloseOrBoth)
{
    struct Case {
        const char* what;
        int line;
        Reports reports;
        bool open;
    };
    const Case cases[] = {
        {"branch, the shop stays", 0, {"branch 21"}, true},
        {"branch and close", 1, {"branch 22"}, false},
        {"close only", 2, {"next"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.reports.clear();
        shop->show(1, 1);
        step();
        tap(centreOf(buttons()[static_cast<std::size_t>(c.line * 2 + 1)])); // the price is part of the line
        EXPECT_EQ(script.reports, c.reports);
        EXPECT_EQ(shop->isVisible(), c.open);
        EXPECT_EQ(shop->shop.shopId, c.open ? 1 : 0);
    }
}

TEST_F(ShopTest, CancelStartsItsEventOrMovesTheQueueOn)
{
    struct Case {
        int shopId;
        Reports reports;
    };
    for (const Case& c : {Case{1, {"next"}}, Case{2, {"branch 9"}}}) {
        SCOPED_TRACE(c.shopId);
        script.reports.clear();
        shop->show(1, c.shopId);
        // There is no step after show, so this tap finds the shop still closed and is lost. The
        // frame it takes opens the shop, and the same tap then works.
        tap(centreOf(buttons().back()));
        EXPECT_TRUE(script.reports.empty()) << "not open yet";
        tap(centreOf(buttons().back()));
        EXPECT_EQ(script.reports, c.reports);
        EXPECT_FALSE(shop->isVisible());
    }
}

class ConfirmTest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        // Here the point is the box's top-right corner, not the middle of its top edge as for the
        // shop. The box reaches from 192 to 312, so its middle is at 252, and thirds of its height
        // of 90 put the captions at 400 and 370.
        GameEventModuleConfirm::bgPosition = engine::Vec2(312, pictureTop);
        question = add<GameEventModuleConfirm>(script);
    }

    engine::Node* button(int tag) const
    {
        return question->getChildByTag(GameEventModuleConfirm::tagMenu)->getChildByTag(tag);
    }

    engine::RefPtr<GameEventModuleConfirm> question;
};

TEST_F(ConfirmTest, CaptionsSitCentredAThirdAndTwoThirdsDownTheBox)
{
    question->show(1, 1);
    // The 120 × 90 box hangs from its top-right corner at (312, 430).
    EXPECT_EQ(button(GameEventModuleConfirm::tagAffirmative)->getPosition(), engine::Vec2(252, 400));
    EXPECT_EQ(button(GameEventModuleConfirm::tagNegative)->getPosition(), engine::Vec2(252, 370));
    EXPECT_FLOAT_EQ(button(GameEventModuleConfirm::tagAffirmative)->getBoundingBox().getMidX(), 252);
    EXPECT_FALSE(question->isVisible()) << "the box appears when it opens";
    step();
    EXPECT_TRUE(question->isVisible());
}

TEST_F(ConfirmTest, SaveQuestionNeedsNoTable)
{
    question->showSave();
    step();
    auto* yes = static_cast<engine::MenuItemLabel*>(button(GameEventModuleConfirm::tagAffirmative));
    EXPECT_EQ(static_cast<engine::Label*>(yes->getLabel())->getString(), "は　い");
    EXPECT_FLOAT_EQ(static_cast<engine::Label*>(yes->getLabel())->getFontSize(), 24);
    // The save question comes from no table row and carries -1 in place of a row's id.
    EXPECT_EQ(question->confirm.confirmId, -1);
    tap(centreOf(yes));
    EXPECT_EQ(script.reports, (Reports{"next", "title"})) << "closed first, then the title";
}

TEST_F(ConfirmTest, TheAskingMessageStaysReadableWhileTheQuestionIsOpen)
{
    question->askingLines = {"とびらを", "あけますか？"};
    question->show(1, 1);
    step();
    engine::Node* asking = question->getChildByTag(GameEventModuleConfirm::tagAsking);
    ASSERT_NE(asking, nullptr);
    std::string shown;
    for (engine::Node* child : asking->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            shown += label->getString();
    EXPECT_EQ(shown, "とびらをあけますか？");
    EXPECT_EQ(question->confirm.confirmId, 1) << "the question itself is unchanged";

    question->askingLines.clear();
    question->showSave();
    EXPECT_EQ(question->getChildByTag(GameEventModuleConfirm::tagAsking), nullptr)
        << "no old lines under a question no message asked";
}

TEST_F(ConfirmTest, MissingQuestionLetsTheQueueGoOnAtOnce)
{
    // "next" is reported inside show, before a frame has passed; the step then checks that the box
    // does not turn up afterwards.
    question->show(1, 99);
    EXPECT_EQ(script.reports, Reports{"next"});
    step();
    EXPECT_FALSE(question->isVisible());
}

class AdTest : public OverlayFixture {};

TEST_F(AdTest, FourIconsShowSixtyFourPointsHigherOnTheTallLayoutAndHideOnClose)
{
    struct Case {
        float designHeight;
        float band;
    };
    // The taller layout has 88 points more, but the icons rise by 64: the lower pair from 140 to
    // 204, the upper from 220 to 284. The close button stays at 150 in both.
    for (const Case c : {Case{480, 0}, Case{568, 64}}) {
        SCOPED_TRACE(c.designHeight);
        engine::Director::getInstance()->setDesignResolutionSize(320, c.designHeight, engine::ResolutionPolicy::EXACT_FIT);
        script.reports.clear();
        auto panel = add<GameEventModuleAd>(script);
        // Capturing starts before show so that the calls placing the icons are recorded, and anew
        // in each case so that the calls of one layout do not show up in the other.
        TraceCapture trace;
        panel->show();
        step();
        EXPECT_TRUE(panel->isVisible());
        const engine::Node* close = panel->getChildByTag(GameEventModuleAd::tagMenu)->getChildByTag(GameEventModuleAd::tagClose);
        EXPECT_FLOAT_EQ(close->getBoundingBox().getMinY(), 150) << "92 points above the panel's foot at 58";
        tap(centreOf(close));
        EXPECT_EQ(script.reports, Reports{"next"});
        EXPECT_FALSE(panel->isVisible());

        std::vector<std::string> calls;
        for (const auto& [kind, fields] : trace.events) {
            // The trace holds other kinds of events too; just the calls to the system are kept,
            // each joined with its arguments into one string, such as "showSpotIcon 80 140 1
            // false".
            if (kind != "os")
                continue;
            std::string line = fields.at("call").asString();
            for (const engine::Value& arg : fields.at("args").asValueVector())
                line += " " + arg.asString();
            calls.push_back(line);
        }
        const std::string low = std::to_string(static_cast<int>(140 + c.band));
        const std::string high = std::to_string(static_cast<int>(220 + c.band));
        // The order counts as well: the lower pair, then the upper, with true on the fourth icon
        // alone, and then the four hides by the same ids once the panel is closed.
        EXPECT_EQ(calls, (std::vector<std::string>{
                             "showSpotIcon 80 " + low + " 1 false", "showSpotIcon 180 " + low + " 2 false",
                             "showSpotIcon 80 " + high + " 3 false", "showSpotIcon 180 " + high + " 4 true",
                             "hideSpotIcon 1", "hideSpotIcon 2", "hideSpotIcon 3", "hideSpotIcon 4"}));
        // Takes the closed panel out of the scene, so the next case has just its own.
        panel->removeFromParent();
    }
}

} // namespace
