/*
 * Turns property-list files into vectors or maps and reads typed values out of their entries. Both
 * content readers go through readTable, which reports an unreadable file and yields null, so they
 * add a report of their own only when a document was parsed but has the wrong root. The typed
 * getters all rest on valueAt, directly or through one another.
 */
#include "data/TableFile.h"

#include <utility>
#include <vector>

#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/PlistReader.h"

namespace Kelo {

namespace {

// The result refers into entry, or to the shared null value when the key is absent, so it must not
// be used after the entry is gone.
const engine::Value& valueAt(const engine::ValueMap& entry, const char* key)
{
    const auto found = entry.find(key);
    return found == entry.end() ? engine::Value::Null : found->second;
}

// The file's whole document; null, and reported, when it is missing or not a property list.
engine::Value readTable(const std::string& file)
{
    auto& files = engine::FileUtils::getInstance();
    const std::vector<unsigned char> bytes = files.getDataFromFile(file);
    // No bytes can mean an empty file or none at all; existence is asked only here, to choose the
    // matching report.
    if (bytes.empty()) {
        if (files.isFileExist(file))
            engine::AssetReport::broken(file, "the file is empty");
        else
            engine::AssetReport::missing(file);
        return engine::Value();
    }
    engine::Value document = engine::PlistReader::read(bytes.data(), bytes.size());
    if (document.isNull())
        engine::AssetReport::broken(file, "not a readable property list");
    return document;
}

} // namespace

std::string TableFile::fileName(const std::string& table, int stage)
{
    return table + "_" + std::to_string(stage) + ".plist";
}

engine::ValueVector TableFile::contentArray(const std::string& table, int stage)
{
    const std::string file = fileName(table, stage);
    engine::Value document = readTable(file);
    // document is a non-const local, so its array is moved out rather than copied.
    if (document.isVector())
        return std::move(document.asValueVector());
    // A null document was already reported by readTable.
    if (!document.isNull())
        engine::AssetReport::broken(file, "its root is not an array");
    return engine::ValueVector();
}

engine::ValueMap TableFile::contentMap(const std::string& file)
{
    engine::Value document = readTable(file);
    if (document.isMap())
        return std::move(document.asValueMap());
    if (!document.isNull())
        engine::AssetReport::broken(file, "its root is not a dictionary");
    return engine::ValueMap();
}

int TableFile::integer(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asInt();
}

float TableFile::real(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asFloat();
}

bool TableFile::flag(const engine::ValueMap& entry, const char* key)
{
    return integer(entry, key) != 0;
}

std::string TableFile::text(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asString();
}

std::vector<int> TableFile::numbers(const engine::ValueMap& entry, const char* key)
{
    std::vector<int> result;
    for (const engine::Value& number : list(entry, key))
        result.push_back(number.asInt());
    return result;
}

// Returns a reference, not a copy: keep the entry alive while using the list.
const engine::ValueVector& TableFile::list(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asValueVector();
}

const engine::ValueMap& TableFile::map(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asValueMap();
}

} // namespace Kelo
