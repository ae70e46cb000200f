#include "data/FloorTables.h"

#include "data/ModelAccessibleImage.h"
#include "data/ModelConfirm.h"
#include "data/ModelGameObject.h"
#include "data/ModelGimicButtonOrder.h"
#include "data/ModelGimicCodeBreak.h"
#include "data/ModelGimicInteractiveButtons.h"
#include "data/ModelGimicPazzleTile.h"
#include "data/ModelShop.h"
#include "data/TableFile.h"
#include "engine/FileUtils.h"

#include <map>

namespace Kelo {

namespace {

constexpr int noFloor = 0;

const char* const floorTables[] = {
    ModelGameObject::table,
    ModelAccessibleImage::table,
    ModelConfirm::table,
    ModelShop::table,
    ModelGimicButtonOrder::table,
    ModelGimicCodeBreak::table,
    ModelGimicInteractiveButtons::table,
    ModelGimicPazzleTile::table,
};

struct Kept {
    int stage = noFloor;
    int ticket = 0;
    std::map<std::string, engine::ValueVector> tables;
};

Kept& kept()
{
    static Kept floor;
    return floor;
}

} // namespace

int FloorTables::load(int stage)
{
    Kept& floor = kept();
    floor.stage = noFloor;
    floor.tables.clear();
    // A table the floor has no file for is not kept: its lookups read (and report) the file
    // as they always did.
    auto& files = engine::FileUtils::getInstance();
    for (const char* table : floorTables)
        if (files.isFileExist(TableFile::fileName(table, stage)))
            floor.tables[table] = TableFile::readArray(table, stage);
    floor.stage = stage;
    return ++floor.ticket;
}

void FloorTables::release(int ticket)
{
    Kept& floor = kept();
    if (ticket != floor.ticket)
        return;
    floor.stage = noFloor;
    floor.tables.clear();
}

const engine::ValueVector* FloorTables::entries(const std::string& table, int stage)
{
    const Kept& floor = kept();
    if (stage != floor.stage)
        return nullptr;
    const auto found = floor.tables.find(table);
    return found == floor.tables.end() ? nullptr : &found->second;
}

} // namespace Kelo
