// Damaged table files read without a crash: a missing key as 0 or empty, an element of
// the wrong kind as an entry without keys, a root that is not an array as no entries.

#include "data/TableFile.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelGameObject.h"
#include "data/ModelShop.h"

namespace {

using namespace Kelo;

class TableFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(TableFileTest, WrongKindsAndMissingKeysReadAsEmpty)
{
    const ShopStruct shop = ModelShop::find(4, 4);
    EXPECT_EQ(shop.shopId, 4);
    EXPECT_EQ(shop.cancelEventId, 7);  // numeric text
    EXPECT_TRUE(shop.options.empty());

    const ShopStruct other = ModelShop::find(4, 6);
    ASSERT_EQ(other.options.size(), 2u);
    EXPECT_EQ(other.options[0].optionId, 0);
    EXPECT_EQ(other.options[1].optionId, 2);
    EXPECT_EQ(other.options[1].price, "");
    EXPECT_EQ(ModelShop::findByStage(4).size(), 4u);
}

TEST_F(TableFileTest, RootThatIsNotAnArrayHasNoEntries)
{
    EXPECT_TRUE(ModelGameObject::initialObjectByStage(4).empty());
    EXPECT_EQ(ModelGameObject::find(4, 0).objectId, -1);
}

} // namespace
