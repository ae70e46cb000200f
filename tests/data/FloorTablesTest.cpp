// The floor being played reads its tables as parsed when its stage was built, and a key an
// entry lacks is named with its file.

#include "data/FloorTables.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/TableFile.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Kelo;

// An object table of one entry: object `objectId`, placed at load, with every other key given.
std::string objectTable(int objectId, const std::string& leftOut = "")
{
    const std::vector<std::pair<std::string, int>> keys = {
        {"objectId", objectId}, {"initialize", 1}, {"eventId", 3}, {"type", 1}, {"defaultFrame", 1}, {"passibility", 0}, {"addressX", 4}, {"addressY", 5}};
    std::string entry;
    for (const auto& [key, value] : keys)
        if (key != leftOut)
            entry += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><dict>" + entry + "</dict></array></plist>";
}

class FloorTablesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().addSearchPath(folder.path()); }

    void write(const std::string& file, const std::string& text) { std::ofstream(folder.path() + file) << text; }

    ScratchFolder folder;
};

TEST_F(FloorTablesTest, TheLoadedFloorIsParsedOnceAndOnlyItsOwnTicketForgetsIt)
{
    write("object_8.plist", objectTable(11));
    const int first = FloorTables::load(8);
    write("object_8.plist", objectTable(12));
    EXPECT_EQ(ModelGameObject::find(8, 11).objectId, 11) << "the lookup reads the tables as parsed at load";
    EXPECT_EQ(ModelGameObject::initialObjectByStage(8).size(), 1u);
    EXPECT_EQ(ModelGameObject::getPlistContentArray(8).size(), 1u);

    // The next stage of the same floor is built before the last one goes.
    const int second = FloorTables::load(8);
    FloorTables::release(first);
    EXPECT_EQ(ModelGameObject::find(8, 12).objectId, 12) << "a later load keeps its own tables";
    write("object_8.plist", objectTable(13));
    EXPECT_EQ(ModelGameObject::find(8, 13).objectId, -1);

    FloorTables::release(second);
    EXPECT_EQ(ModelGameObject::find(8, 13).objectId, 13) << "with no floor kept, each lookup reads the file";
    EXPECT_EQ(FloorTables::entries(ModelGameObject::table, 8), nullptr);
}

TEST_F(FloorTablesTest, AnotherFloorsLookupsReadItsFiles)
{
    write("object_8.plist", objectTable(11));
    write("object_9.plist", objectTable(21));
    const int ticket = FloorTables::load(8);
    EXPECT_EQ(FloorTables::entries(ModelConfirm::table, 8), nullptr) << "a table the floor has no file for is not kept";
    write("object_9.plist", objectTable(22));
    EXPECT_EQ(ModelGameObject::find(9, 22).objectId, 22);
    FloorTables::release(ticket);
}

TEST_F(FloorTablesTest, AMissingKeyIsReportedOnceByFileAndName)
{
    write("object_8.plist", objectTable(11, "eventId"));
    const bool reportedBefore = TableFile::reportsMissingKeys();
    TableFile::setReportsMissingKeys(true);
    TableFile::forgetReportedKeys();
    std::vector<std::pair<std::string, std::string>> reports;
    engine::Trace::setSink([&reports](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "missing-table-key")
            reports.emplace_back(fields.at("name").asString(), fields.at("key").asString());
    });

    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ModelGameObject::find(8, 11).eventId, 0) << "the lacking key still reads as 0";
        ModelGameObject::initialObjectByStage(8);
    }
    write("object_9.plist", objectTable(21));
    ModelGameObject::find(9, 21);

    engine::Trace::setSink(nullptr);
    TableFile::setReportsMissingKeys(reportedBefore);
    TableFile::forgetReportedKeys();
    const std::vector<std::pair<std::string, std::string>> expected{{"object_8.plist", "eventId"}};
    EXPECT_EQ(reports, expected);
}

} // namespace
