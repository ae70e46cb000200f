// Arbitrary bytes as a floor's table file, read by every table model.
//
// Every table name of floor 1 links to one input file, so each input is written once and
// then looked up through all eight models.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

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

namespace {

constexpr int stage = 1;
std::string inputPath;

template <class Model>
void readEveryWay(int id)
{
    Model::find(stage, id);
    Model::findByStage(stage);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/vortalis-fuzz-tables-XXXXXX";
    if (!mkdtemp(folder))
        abort();
    inputPath = std::string(folder) + "/input.plist";
    for (const char* table : {Kelo::ModelGameObject::table, Kelo::ModelAccessibleImage::table, Kelo::ModelConfirm::table,
                              Kelo::ModelShop::table, Kelo::ModelGimicButtonOrder::table,
                              Kelo::ModelGimicCodeBreak::table, Kelo::ModelGimicInteractiveButtons::table,
                              Kelo::ModelGimicPazzleTile::table}) {
        const std::string link = std::string(folder) + "/" + Kelo::TableFile::fileName(table, stage);
        if (symlink(inputPath.c_str(), link.c_str()) != 0)
            abort();
    }
    engine::FileUtils::getInstance().setSearchPaths({folder});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(inputPath.c_str(), "wb");
    if (!file)
        abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The id of the first entry, so that find modelizes something more often than not.
    const engine::ValueVector entries = Kelo::ModelGameObject::getPlistContentArray(stage);
    int id = 0;
    if (!entries.empty() && entries[0].isMap() && !entries[0].asValueMap().empty())
        id = entries[0].asValueMap().begin()->second.asInt();

    Kelo::ModelGameObject::find(stage, id);
    Kelo::ModelGameObject::initialObjectByStage(stage);
    readEveryWay<Kelo::ModelAccessibleImage>(id);
    readEveryWay<Kelo::ModelConfirm>(id);
    readEveryWay<Kelo::ModelShop>(id);
    readEveryWay<Kelo::ModelGimicButtonOrder>(id);
    readEveryWay<Kelo::ModelGimicCodeBreak>(id);
    readEveryWay<Kelo::ModelGimicInteractiveButtons>(id);
    readEveryWay<Kelo::ModelGimicPazzleTile>(id);
    return 0;
}
