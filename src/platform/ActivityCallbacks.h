#pragma once
// The four native callbacks of the host activity, which OSHandler queues for the game's main
// loop. They are registered by class, so they need no exported names.

#include <jni.h>

#include <string>

namespace Kelo {

class ActivityCallbacks {
public:
    // Registers the callbacks on the activity class. Returns "" when all four are registered,
    // otherwise what is missing (the class, or the first callback it does not declare), with
    // the lookup's exception cleared.
    static std::string registerNatives(JNIEnv* env, const char* activityClassPath);
};

} // namespace Kelo
