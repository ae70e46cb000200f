#pragma once
// Reports assets the game asked for but could not find or use, once per name: a line on
// stderr ("vortalis: missing asset NAME", "vortalis: broken asset NAME: WHY") and a
// "missing-asset" trace {name} or a "broken-asset" trace {name, reason}.

#include <string>

namespace engine {

class AssetReport {
public:
    static void missing(const std::string& name);                           // reports that name is missing, unless already reported
    static void broken(const std::string& name, const std::string& reason); // reports that name is there but unusable, once
    static bool wasReported(const std::string& name);                       // true once name has been reported
    static void reset();                                                    // forgets every reported name (tests)
};

} // namespace engine
