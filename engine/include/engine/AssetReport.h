#pragma once
// Reports assets the game asked for but could not find, once per name: a line on stderr
// ("vortalis: missing asset NAME") and a "missing-asset" trace {name}.

#include <string>

namespace engine {

class AssetReport {
public:
    static void missing(const std::string& name);                     // reports that name is missing, unless already reported
    static bool wasReported(const std::string& name);                 // true once name has been reported
    static void reset();                                              // forgets every reported name (tests)
};

} // namespace engine
