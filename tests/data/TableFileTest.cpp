// Damaged table files read without a crash: a missing key as 0 or empty, an element of
// the wrong kind as an entry without keys, a root that is not an array as no entries.

#include "data/TableFile.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelShop.h"
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
    EXPECT_EQ(shop.cancelEventId, 7); // numeric text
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

// A table the game cannot read is a fault of the content pack: each is named once, the way a
// missing picture is, and reading it again says nothing more.
TEST_F(TableFileTest, UnreadableTablesAreReportedOnceByName)
{
    engine::FileUtils::getInstance().addSearchPath(folder.path());
    std::ofstream(folder.path() + "confirm_7.plist") << "<?xml version=\"1.0\"?><plist><array><dict>";
    std::ofstream(folder.path() + "gimic_code_break_7.plist");
    engine::AssetReport::reset();
    std::vector<std::pair<std::string, std::string>> reports;
    engine::Trace::setSink([&reports](const std::string& kind, const engine::ValueMap& fields) {
        reports.emplace_back(kind, fields.at("name").asString());
    });

    for (int pass = 0; pass < 2; ++pass) {
        ModelGameObject::initialObjectByStage(4); // root is a dictionary
        ModelShop::find(9, 1);                    // no such file
        ModelConfirm::find(7, 1);                 // cut off in the middle
        ModelGimicCodeBreak::find(7, 1);          // empty file
        ModelShop::find(1, 1);                    // a good table
    }
    engine::Trace::setSink(nullptr);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"broken-asset", "object_4.plist"},
        {"missing-asset", "shop_9.plist"},
        {"broken-asset", "confirm_7.plist"},
        {"broken-asset", "gimic_code_break_7.plist"},
    };
    EXPECT_EQ(reports, expected);
    engine::AssetReport::reset();
}

} // namespace
