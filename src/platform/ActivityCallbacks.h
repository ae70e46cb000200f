#pragma once
// The native methods of the host activity: the four callbacks, which OSHandler queues for the
// main loop, and setFolders, through which the host names the writable folder and the asset
// root before the game starts. They are registered by class, so they need no exported names.

#include <jni.h>

namespace Kelo {

class ActivityCallbacks {
public:
    // Registers the natives on the activity class; false (with the exception cleared) when the
    // class or one of its native declarations is missing.
    static bool registerNatives(JNIEnv* env, const char* activityClassPath);
};

} // namespace Kelo
