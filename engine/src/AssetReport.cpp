/*
 * Reports missing and broken assets on stderr and, when tracing is on, in the trace. Both kinds
 * share one set of names, so a name already reported missing is not reported broken later, until
 * reset() empties the set.
 */
#include "engine/AssetReport.h"

#include <cstdio>
#include <unordered_set>

#include "engine/Trace.h"

namespace engine {

namespace {
std::unordered_set<std::string>& reported()
{
    // Built on first use, so a report made during static initialisation finds it ready.
    static std::unordered_set<std::string> names;
    return names;
}
} // namespace

void AssetReport::missing(const std::string& name)
{
    // Once per name: a picture missing from a screen would otherwise be reported every frame.
    if (!reported().insert(name).second)
        return;
    std::fprintf(stderr, "vortalis: missing asset %s\n", name.c_str());
    if (Trace::enabled())
        Trace::emit("missing-asset", ValueMap{{"name", Value(name)}});
}

void AssetReport::broken(const std::string& name, const std::string& reason)
{
    if (!reported().insert(name).second)
        return;
    std::fprintf(stderr, "vortalis: broken asset %s: %s\n", name.c_str(), reason.c_str());
    if (Trace::enabled())
        Trace::emit("broken-asset", ValueMap{{"name", Value(name)}, {"reason", Value(reason)}});
}

bool AssetReport::wasReported(const std::string& name) { return reported().count(name) != 0; }

void AssetReport::reset() { reported().clear(); }

} // namespace engine
