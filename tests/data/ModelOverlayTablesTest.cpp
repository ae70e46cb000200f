// The picture, question and shop tables.

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelAccessibleImage.h"
#include "data/ModelConfirm.h"
#include "data/ModelShop.h"

namespace {

using namespace Kelo;

class ModelOverlayTablesTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(ModelOverlayTablesTest, PictureAreasInFileOrder)
{
    const AccessibleImageStruct image = ModelAccessibleImage::find(1, 1);
    ASSERT_EQ(image.reactRects.size(), 2u);
    // The rectangle is kept as the text from the table, so whoever needs numbers has to parse it.
    EXPECT_EQ(image.reactRects[0].rect, "{{10, 20}, {30, 40}}");
    EXPECT_EQ(image.reactRects[0].itemId, 0);
    EXPECT_EQ(image.reactRects[0].eventId, 3);
    EXPECT_TRUE(image.reactRects[0].dismiss);
    // The two areas differ in item and dismiss, so swapping them would fail here; their order is
    // part of the result.
    EXPECT_EQ(image.reactRects[1].itemId, 4);
    EXPECT_FALSE(image.reactRects[1].dismiss);
}

TEST_F(ModelOverlayTablesTest, PictureWithoutAreasIsStillFound)
{
    const AccessibleImageStruct image = ModelAccessibleImage::find(1, 2);
    // The id shows that the record itself was found, since an empty list alone would not tell it
    // from a failed lookup.
    EXPECT_EQ(image.imageId, 2);
    EXPECT_TRUE(image.reactRects.empty());
}

TEST_F(ModelOverlayTablesTest, QuestionHasBothChoices)
{
    // Label, event and size differ between the two choices, so a value read from the wrong one is
    // noticed.
    const ConfirmStruct confirm = ModelConfirm::find(1, 1);
    EXPECT_EQ(confirm.affirmative.label, "はい");
    EXPECT_EQ(confirm.affirmative.eventId, 11);
    EXPECT_TRUE(confirm.affirmative.dismiss);
    EXPECT_EQ(confirm.affirmative.size, 16);
    EXPECT_EQ(confirm.negative.label, "いいえ");
    EXPECT_EQ(confirm.negative.eventId, 0);
    EXPECT_EQ(confirm.negative.size, 14);
}

TEST_F(ModelOverlayTablesTest, ShopPriceIsTextWhateverItsStoredForm)
{
    const ShopStruct shop = ModelShop::find(1, 3);
    EXPECT_EQ(shop.cancelEventId, 30);
    ASSERT_EQ(shop.options.size(), 2u);
    EXPECT_EQ(shop.options[0].optionId, 1);
    EXPECT_EQ(shop.options[0].label, "やくそう");
    EXPECT_EQ(shop.options[0].price, "100"); // stored as an integer
    EXPECT_EQ(shop.options[0].eventId, 31);
    EXPECT_TRUE(shop.options[0].dismiss);
    EXPECT_EQ(shop.options[0].size, 16);
    EXPECT_EQ(shop.options[1].price, "50G");
    EXPECT_FALSE(shop.options[1].dismiss);
}

} // namespace
