#include "data/TableFile.h"

#include "engine/FileUtils.h"

namespace Kelo {

namespace {

const engine::Value& valueAt(const engine::ValueMap& entry, const char* key)
{
    const auto found = entry.find(key);
    return found == entry.end() ? engine::Value::Null : found->second;
}

} // namespace

std::string TableFile::fileName(const std::string& table, int stage)
{
    return table + "_" + std::to_string(stage) + ".plist";
}

engine::ValueVector TableFile::contentArray(const std::string& table, int stage)
{
    return engine::FileUtils::getInstance().getValueVectorFromFile(fileName(table, stage));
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

const engine::ValueVector& TableFile::list(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asValueVector();
}

const engine::ValueMap& TableFile::map(const engine::ValueMap& entry, const char* key)
{
    return valueAt(entry, key).asValueMap();
}

} // namespace Kelo
