#pragma once
// The scheme every per-floor data table shares: the file "<table>_<floor>.plist" is an
// array of entry dictionaries, read afresh on every lookup and searched in file order.
//
// Tables are trusted assets, yet a damaged one must not crash the game: a missing file
// reads as no entries, a missing key as 0, empty text or an empty list, and an element
// that is not a dictionary as an entry without keys. A file that is missing, is not a
// property list or has the wrong kind of root is reported once by name, as pictures are.

#include <string>
#include <vector>

#include "engine/Value.h"

namespace Kelo {

class TableFile {
public:
    static std::string fileName(const std::string& table, int stage);            // "object_7.plist" for ("object", 7)
    static engine::ValueVector contentArray(const std::string& table, int stage);  // the file's root array; empty when missing
    static engine::ValueMap contentMap(const std::string& file);                   // a table file's root dictionary; empty when missing

    static int integer(const engine::ValueMap& entry, const char* key);           // value as integer; 0 when absent
    static float real(const engine::ValueMap& entry, const char* key);            // value as a fraction; 0 when absent
    static bool flag(const engine::ValueMap& entry, const char* key);             // true when the integer is not 0
    static std::string text(const engine::ValueMap& entry, const char* key);      // value as text; a number as its decimal text
    static std::vector<int> numbers(const engine::ValueMap& entry, const char* key);  // an array of integers, order kept
    static const engine::ValueVector& list(const engine::ValueMap& entry, const char* key);  // an array; empty when absent
    static const engine::ValueMap& map(const engine::ValueMap& entry, const char* key);      // a dictionary; empty when absent

    // Modelizes the first entry whose idKey equals id; notFound when none does. Entries
    // before it are only asked for their id.
    template <class Record, class Modelize>
    static Record find(const engine::ValueVector& entries, const char* idKey, int id, Modelize modelize,
                       Record notFound = Record())
    {
        for (const engine::Value& entry : entries) {
            if (integer(entry.asValueMap(), idKey) == id)
                return modelize(entry.asValueMap());
        }
        return notFound;
    }

    // Modelizes every element of entries, in order.
    template <class Modelize>
    static auto all(const engine::ValueVector& entries, Modelize modelize)
    {
        std::vector<decltype(modelize(engine::ValueMap()))> records;
        records.reserve(entries.size());
        for (const engine::Value& entry : entries)
            records.push_back(modelize(entry.asValueMap()));
        return records;
    }
};

} // namespace Kelo
