#pragma once
// Reports assets the game asked for but could not find: a "missing-asset" trace each time, and
// one line on stderr per name ("vortalis: missing asset NAME").

#include <string>

namespace engine {

class AssetReport {
public:
    static void missing(const std::string& name);                     // reports that name is missing
    static bool wasReported(const std::string& name);                 // true once name has been reported
    static void reset();                                              // forgets every reported name (tests)
};

} // namespace engine
