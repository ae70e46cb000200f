#pragma once
// Pauses the leak checker of a sanitizer build for a scope (SDL's start-up and first frame keep
// memory it frees only at exit); an empty stand-in elsewhere.

#if defined(__SANITIZE_ADDRESS__)
#define VORTALIS_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORTALIS_WITH_ASAN 1
#endif
#endif
#if VORTALIS_WITH_ASAN
#include <sanitizer/lsan_interface.h>
using LeakCheckPause = __lsan::ScopedDisabler;
#else
struct LeakCheckPause {
    LeakCheckPause() {} // user-provided, so a pause held for its scope is not an unused variable
};
#endif
