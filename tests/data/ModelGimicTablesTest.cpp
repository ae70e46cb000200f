// The four gimmick tables.

#include <vector>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelGimicButtonOrder.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelGimicInteractiveButtons.h"
#include "data/ModelGimicPazzleTile.h"

namespace {

using namespace Kelo;

class ModelGimicTablesTest : public ::testing::Test {
protected:
    // Constructed before the test body, so the search paths are in place by the first find.
    ScratchFolder folder;
};

TEST_F(ModelGimicTablesTest, ButtonOrder)
{
    const GimicButtonOrderStruct gimic = ModelGimicButtonOrder::find(1, 11);
    EXPECT_TRUE(gimic.oneWay);
    EXPECT_EQ(gimic.SE, "se_button.mp3");
    // ASSERT ends the test on a wrong size, so the indexing below stays in range.
    ASSERT_EQ(gimic.buttonIdOrders.size(), 2u);
    EXPECT_EQ(gimic.buttonIdOrders[0].eventId, 5);
    // The presses stay in file order, 3, 1, 2; sorting them would lose the answer.
    EXPECT_EQ(gimic.buttonIdOrders[0].buttonIdOrder, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(gimic.buttonIdOrders[1].buttonIdOrder, (std::vector<int>{2}));
    ASSERT_EQ(gimic.reactButtons.size(), 2u);
    // Points stay text here, unlike the puzzle areas, which become rectangles with float members.
    EXPECT_EQ(gimic.reactButtons[1].point, "{50, 20}");
    EXPECT_EQ(gimic.reactButtons[1].buttonId, 2);
}

// A code shorter than the dials keeps its own length; the module compares only that far.
TEST_F(ModelGimicTablesTest, CodeBreakWithShortCodeAndNoSound)
{
    const GimicCodeBreakStruct gimic = ModelGimicCodeBreak::find(1, 12);
    EXPECT_EQ(gimic.SE, "");
    ASSERT_EQ(gimic.codes.size(), 1u);
    EXPECT_EQ(gimic.codes[0].eventId, 7);
    // Two numbers against the three reactCodes below: neither list is padded or cut to fit the
    // other.
    EXPECT_EQ(gimic.codes[0].code, (std::vector<int>{3, 1}));
    ASSERT_EQ(gimic.reactCodes.size(), 3u);
    EXPECT_EQ(gimic.reactCodes[1].point, "{40, 0}");
    EXPECT_EQ(gimic.reactCodes[1].buttonId, 2);
    EXPECT_EQ(gimic.reactCodes[1].patterns, 10);
    EXPECT_EQ(gimic.reactCodes[1].defaultPattern, 5);
}

TEST_F(ModelGimicTablesTest, InteractiveButtons)
{
    const GimicInteractiveButtonStruct gimic = ModelGimicInteractiveButtons::find(1, 13);
    EXPECT_EQ(gimic.SE, "se_switch.mp3");
    ASSERT_EQ(gimic.patterns.size(), 1u);
    EXPECT_EQ(gimic.patterns[0].eventId, 8);
    // One number for each of the three panels, not for each of the two buttons.
    EXPECT_EQ(gimic.patterns[0].pattern, (std::vector<int>{1, 0, 2}));
    ASSERT_EQ(gimic.buttons.size(), 2u);
    EXPECT_EQ(gimic.buttons[1].buttonId, 2);
    // This too runs over the panels: button 2 has the distance 2 for the second panel and 0 for
    // the other two.
    EXPECT_EQ(gimic.buttons[1].panelChangeDistance, (std::vector<int>{0, 2, 0}));
    ASSERT_EQ(gimic.panels.size(), 3u);
    EXPECT_EQ(gimic.panels[2].point, "{80, 0}");
    EXPECT_EQ(gimic.panels[2].panelId, 3);
    EXPECT_EQ(gimic.panels[2].patterns, 3);
    EXPECT_EQ(gimic.panels[2].defaultPattern, 2);
}

TEST_F(ModelGimicTablesTest, PazzleTileAreasAreParsedRectangles)
{
    const GimicPazzleTileStruct gimic = ModelGimicPazzleTile::find(1, 14);
    ASSERT_EQ(gimic.areas.size(), 3u);
    EXPECT_EQ(gimic.areas[0].origin.x, 20.0f);
    EXPECT_EQ(gimic.areas[0].origin.y, 30.0f);
    EXPECT_EQ(gimic.areas[2].origin.x, 120.0f);
    EXPECT_EQ(gimic.areas[2].size.width, 40.0f);
    ASSERT_EQ(gimic.patterns.size(), 1u);
    EXPECT_EQ(gimic.patterns[0].pattern, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(gimic.pieces.size(), 2u);
    EXPECT_EQ(gimic.pieces[0].pieceId, 1);
    EXPECT_EQ(gimic.pieces[0].defaultAreaId, 1); // counted from 1: the first area
    EXPECT_EQ(gimic.pieces[1].defaultAreaId, 3);
}

} // namespace
