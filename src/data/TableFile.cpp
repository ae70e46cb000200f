#include "data/TableFile.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "data/FloorTables.h"
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/PlistReader.h"
#include "engine/Trace.h"

namespace Kelo {

namespace {

#ifdef NDEBUG
bool reportsKeys = false;
#else
bool reportsKeys = true;
#endif

// The file whose entries are being read (a `Reading` names it); null outside of one.
const std::string* readingFile = nullptr;

std::set<std::pair<std::string, std::string>>& reportedKeys()
{
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}

void reportMissingKey(const char* key)
{
    const std::string file = readingFile ? *readingFile : "a table";
    if (!reportedKeys().insert({file, key}).second)
        return;
    std::fprintf(stderr, "vortalis: %s: an entry lacks the key \"%s\"\n", file.c_str(), key);
    engine::Trace::emit("missing-table-key", engine::ValueMap{{"name", engine::Value(file)}, {"key", engine::Value(key)}});
}

const engine::Value& valueAt(const engine::ValueMap& entry, const char* key)
{
    const auto found = entry.find(key);
    if (found != entry.end())
        return found->second;
    if (reportsKeys)
        reportMissingKey(key);
    return engine::Value::Null;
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
    engine::ValueVector read;
    const engine::ValueVector& found = entries(table, stage, read);
    return &found == &read ? std::move(read) : found;
}

const engine::ValueVector& TableFile::entries(const std::string& table, int stage, engine::ValueVector& read)
{
    if (const engine::ValueVector* kept = FloorTables::entries(table, stage))
        return *kept;
    read = readArray(table, stage);
    return read;
}

engine::ValueVector TableFile::readArray(const std::string& table, int stage)
{
    const std::string file = fileName(table, stage);
    engine::Value document = readTable(file);
    if (document.isVector())
        return std::move(document.asValueVector());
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

void TableFile::setReportsMissingKeys(bool reports)
{
    reportsKeys = reports;
}

bool TableFile::reportsMissingKeys()
{
    return reportsKeys;
}

void TableFile::forgetReportedKeys()
{
    reportedKeys().clear();
}

TableFile::Reading::Reading(std::string file) : file_(std::move(file)), outer_(readingFile)
{
    readingFile = &file_;
}

TableFile::Reading::~Reading()
{
    readingFile = outer_;
}

} // namespace Kelo
