#pragma once
// The scheme every per-floor data table shares: the file "<table>_<floor>.plist" is an
// array of entry dictionaries, searched in file order on every lookup. The floor being played
// has its tables parsed once (`FloorTables`); any other floor's are read afresh per lookup.
//
// Tables are trusted assets, yet a damaged one must not crash the game: a missing file
// reads as no entries, a missing key as 0, empty text or an empty list, and an element
// that is not a dictionary as an entry without keys. A file that is missing, is not a
// property list or has the wrong kind of root is reported once by name, as pictures are.
// Debug builds also report each key an entry lacks, by name, once per file and key: a
// "missing-table-key" trace {name (the file), key} and a line on stderr.

#include <string>
#include <vector>

#include "engine/Value.h"

namespace Kelo {

class TableFile {
public:
    static std::string fileName(const std::string& table, int stage);             // "object_7.plist" for ("object", 7)
    static engine::ValueVector contentArray(const std::string& table, int stage); // the file's root array; empty when missing
    static engine::ValueVector readArray(const std::string& table, int stage);    // the same, read from the file now

    // The entries of `table` for `stage`: the parsed ones when that floor is loaded, else
    // the file read now into `read`.
    static const engine::ValueVector& entries(const std::string& table, int stage, engine::ValueVector& read);
    static engine::ValueMap contentMap(const std::string& file); // a table file's root dictionary; empty when missing

    static int integer(const engine::ValueMap& entry, const char* key);                     // value as integer; 0 when absent
    static float real(const engine::ValueMap& entry, const char* key);                      // value as a fraction; 0 when absent
    static bool flag(const engine::ValueMap& entry, const char* key);                       // true when the integer is not 0
    static std::string text(const engine::ValueMap& entry, const char* key);                // value as text; a number as its decimal text
    static std::vector<int> numbers(const engine::ValueMap& entry, const char* key);        // an array of integers, order kept
    static const engine::ValueVector& list(const engine::ValueMap& entry, const char* key); // an array; empty when absent
    static const engine::ValueMap& map(const engine::ValueMap& entry, const char* key);     // a dictionary; empty when absent

    static void setReportsMissingKeys(bool reports); // whether a missing key is reported (debug builds: yes)
    static bool reportsMissingKeys();
    static void forgetReportedKeys(); // reports each file's missing keys again (tests)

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

    // The same two over the entries of `table` for `stage`; a key an entry lacks is reported
    // with the table's file name.
    template <class Record, class Modelize>
    static Record find(const std::string& table, int stage, const char* idKey, int id, Modelize modelize,
                       Record notFound = Record())
    {
        engine::ValueVector read;
        const Reading reading(fileName(table, stage));
        return find<Record>(entries(table, stage, read), idKey, id, modelize, notFound);
    }

    template <class Modelize>
    static auto all(const std::string& table, int stage, Modelize modelize)
    {
        engine::ValueVector read;
        const Reading reading(fileName(table, stage));
        return all(entries(table, stage, read), modelize);
    }

    // Names the file whose entries are read while it lives, for the missing-key reports.
    class Reading {
    public:
        explicit Reading(std::string file);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        std::string file_;
        const std::string* outer_;
    };
};

} // namespace Kelo
