// The scheme all per-floor tables share, checked once for every model: file naming, lookup
// in file order, and what a missing file or id yields. Floor 1 of each fixture holds an id
// twice; floor 2 has no files.

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelAccessibleImage.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/ModelGimicButtonOrder.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelGimicInteractiveButtons.h"
#include "data/ModelGimicPazzleTile.h"
#include "data/ModelShop.h"
#include "data/TableFile.h"

namespace {

using namespace Kelo;

// For each model: the doubled id of floor 1, the record's id, something that tells the
// first of the two entries from the second, and whether the second one is empty.
struct ObjectTable {
    using Model = ModelGameObject;
    // The first of the two entries with id 5 has event id 51, so a lookup that returned the second
    // one would show a different mark.
    static constexpr int duplicateId = 5;
    static int id(const GameObjectStruct& r) { return r.objectId; }
    static int firstMark(const GameObjectStruct& r) { return r.eventId; }
    static constexpr int expectedFirstMark = 51;
    // A game object has nothing further to check here, so for this table "not found" rests on the
    // id of -1 alone.
    static bool isEmpty(const GameObjectStruct&) { return true; }
};
struct AccessibleImageTable {
    using Model = ModelAccessibleImage;
    static constexpr int duplicateId = 1;
    static int id(const AccessibleImageStruct& r) { return r.imageId; }
    // The number of rectangles is the mark. The cast keeps the comparison with expectedFirstMark
    // between signed ints, because size() is unsigned.
    static int firstMark(const AccessibleImageStruct& r) { return static_cast<int>(r.reactRects.size()); }
    static constexpr int expectedFirstMark = 2;
    static bool isEmpty(const AccessibleImageStruct& r) { return r.reactRects.empty(); }
};
struct ConfirmTable {
    using Model = ModelConfirm;
    static constexpr int duplicateId = 1;
    static int id(const ConfirmStruct& r) { return r.confirmId; }
    static int firstMark(const ConfirmStruct& r) { return r.affirmative.eventId; }
    static constexpr int expectedFirstMark = 11;
    // Both captions must be empty, so a record that kept only one of its two buttons still counts
    // as filled.
    static bool isEmpty(const ConfirmStruct& r) { return r.affirmative.label.empty() && r.negative.label.empty(); }
};
struct ShopTable {
    using Model = ModelShop;
    static constexpr int duplicateId = 3;
    static int id(const ShopStruct& r) { return r.shopId; }
    static int firstMark(const ShopStruct& r) { return r.cancelEventId; }
    static constexpr int expectedFirstMark = 30;
    static bool isEmpty(const ShopStruct& r) { return r.options.empty(); }
};
struct ButtonOrderTable {
    using Model = ModelGimicButtonOrder;
    static constexpr int duplicateId = 11;
    static int id(const GimicButtonOrderStruct& r) { return r.gimicId; }
    static int firstMark(const GimicButtonOrderStruct& r) { return static_cast<int>(r.buttonIdOrders.size()); }
    static constexpr int expectedFirstMark = 2;
    // Every container counts, so a record left half filled by a failed lookup does not pass as
    // empty.
    static bool isEmpty(const GimicButtonOrderStruct& r)
    {
        return r.SE.empty() && r.buttonIdOrders.empty() && r.reactButtons.empty();
    }
};
struct CodeBreakTable {
    using Model = ModelGimicCodeBreak;
    static constexpr int duplicateId = 12;
    static int id(const GimicCodeBreakStruct& r) { return r.gimicId; }
    static int firstMark(const GimicCodeBreakStruct& r) { return static_cast<int>(r.reactCodes.size()); }
    static constexpr int expectedFirstMark = 3;
    static bool isEmpty(const GimicCodeBreakStruct& r) { return r.SE.empty() && r.codes.empty() && r.reactCodes.empty(); }
};
struct InteractiveButtonsTable {
    using Model = ModelGimicInteractiveButtons;
    static constexpr int duplicateId = 13;
    static int id(const GimicInteractiveButtonStruct& r) { return r.gimicId; }
    static int firstMark(const GimicInteractiveButtonStruct& r) { return static_cast<int>(r.panels.size()); }
    static constexpr int expectedFirstMark = 3;
    static bool isEmpty(const GimicInteractiveButtonStruct& r)
    {
        return r.SE.empty() && r.patterns.empty() && r.buttons.empty() && r.panels.empty();
    }
};
struct PazzleTileTable {
    using Model = ModelGimicPazzleTile;
    static constexpr int duplicateId = 14;
    static int id(const GimicPazzleTileStruct& r) { return r.gimicId; }
    static int firstMark(const GimicPazzleTileStruct& r) { return static_cast<int>(r.areas.size()); }
    static constexpr int expectedFirstMark = 3;
    static bool isEmpty(const GimicPazzleTileStruct& r)
    {
        return r.SE.empty() && r.patterns.empty() && r.areas.empty() && r.pieces.empty();
    }
};

// Table is one of the structs above. The test bodies reach a model only through Table::Model and
// the helpers, so they need to know no record's fields.
template <class Table>
class TableModelsTest : public ::testing::Test {
protected:
    // The member is built before each test body and destroyed after it, so no test sees the folder
    // of another.
    ScratchFolder folder;
};

using Tables = ::testing::Types<ObjectTable, AccessibleImageTable, ConfirmTable, ShopTable, ButtonOrderTable,
                                CodeBreakTable, InteractiveButtonsTable, PazzleTileTable>;
// Each typed test below runs once per struct in Tables: 8 tables and 4 tests make 32 runs. A new
// model needs a struct with the same names and an entry in Tables; without the entry its struct is
// compiled but never tested.
TYPED_TEST_SUITE(TableModelsTest, Tables);

TYPED_TEST(TableModelsTest, FileIsNamedAfterTableAndFloor)
{
    using Model = typename TypeParam::Model;
    // Floor 7 is used only to build a name; the table "shop", for example, gives "shop_7.plist".
    // The next line then reads the real file of floor 1, which shows that the name leads to an
    // existing fixture.
    EXPECT_EQ(TableFile::fileName(Model::table, 7), std::string(Model::table) + "_7.plist");
    EXPECT_FALSE(Model::getPlistContentArray(1).empty());
}

TYPED_TEST(TableModelsTest, DuplicateIdFindsTheFirstInFileOrder)
{
    using Model = typename TypeParam::Model;
    const auto record = Model::find(1, TypeParam::duplicateId);
    EXPECT_EQ(TypeParam::id(record), TypeParam::duplicateId);
    // The id is the same in both entries, so only the mark shows which one was found.
    EXPECT_EQ(TypeParam::firstMark(record), TypeParam::expectedFirstMark);
}

TYPED_TEST(TableModelsTest, AbsentIdOrMissingFileIsNotFound)
{
    using Model = typename TypeParam::Model;
    // The two ways to miss must look alike: an id that is in no entry of an existing file, and an
    // id that floor 1 has but floor 2 cannot have, because its file is missing.
    for (const auto& record : {Model::find(1, 4242), Model::find(2, TypeParam::duplicateId)}) {
        EXPECT_EQ(TypeParam::id(record), -1);
        EXPECT_TRUE(TypeParam::isEmpty(record));
    }
    EXPECT_TRUE(Model::getPlistContentArray(2).empty());
}

template <class Model>
auto everyRecord(int stage)
{
    // The game object model lists its records under another name. The condition depends on the
    // template parameter, so the branch not taken is dropped before its call is looked up; a plain
    // if would not compile for models that lack one of the two functions. The return type follows
    // from the branch that stays.
    if constexpr (std::is_same_v<Model, ModelGameObject>)
        return Model::initialObjectByStage(stage);
    else
        return Model::findByStage(stage);
}

TYPED_TEST(TableModelsTest, ListsKeepFileOrder)
{
    using Model = typename TypeParam::Model;
    const auto records = everyRecord<Model>(1);
    // Stops the test here when the list is too short, because front() on an empty list is
    // undefined.
    ASSERT_GE(records.size(), 2u);
    int duplicates = 0;
    // The comparison adds 1 or 0, so this counts the entries with the doubled id. A list must keep
    // both, although find() returns only the first.
    for (const auto& record : records)
        duplicates += TypeParam::id(record) == TypeParam::duplicateId;
    EXPECT_EQ(duplicates, 2);
    // The head of the list must carry the mark that find() gives for its id. If that id is the
    // doubled one, a list in reverse order would show the second entry's mark instead.
    EXPECT_EQ(TypeParam::firstMark(records.front()), TypeParam::firstMark(Model::find(1, TypeParam::id(records.front()))));
    EXPECT_TRUE(everyRecord<Model>(2).empty());
}

} // namespace
