#pragma once
// The table files of the floor being played, parsed once when its stage is built. The lookups
// an overlay makes each time it opens then search these parsed entries instead of reading and
// parsing the file again. Only one floor is kept; any other floor's lookups read its files.

#include <string>

#include "engine/Value.h"

namespace Kelo {

class FloorTables {
public:
    // Parses every table file of `stage` and keeps them in place of the floor kept before.
    // The ticket it returns lets the one who loaded them forget them again.
    static int load(int stage);

    // Forgets the kept tables when `ticket` is still the last load's; a later load (the next
    // floor's stage, built before this one goes) keeps its own.
    static void release(int ticket);

    // The kept entries of `table` for `stage`; null when `stage` is not the floor kept.
    static const engine::ValueVector* entries(const std::string& table, int stage);
};

} // namespace Kelo
