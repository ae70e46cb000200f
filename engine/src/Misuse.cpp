/*
 * Checks usage rules: a broken rule is traced, then aborts the process if the fatal flag is set,
 * or returns false so the caller can back out.
 */
#include "engine/Misuse.h"

#include "engine/Trace.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
#ifdef NDEBUG
// Starting value; setFatal can change it at run time.
bool fatal = false;
#else
bool fatal = true;
#endif
} // namespace

bool Misuse::check(bool ok, const char* rule, const char* advice)
{
    if (ok)
        return true;
    Trace::emit("misuse", ValueMap{{"rule", Value(rule)}, {"advice", Value(advice)}});
    if (fatal) {
        std::fprintf(stderr, "engine misuse: %s; %s\n", rule, advice);
        std::abort();
    }
    return false;
}

void Misuse::setFatal(bool value) { fatal = value; }

bool Misuse::isFatal() { return fatal; }

} // namespace engine
