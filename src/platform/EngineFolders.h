#pragma once
// The engine's own native on the host's Java side: a class (its path a build setting) with
// `static native void setFolders(String writablePath, String assetRoot)`, through which the
// host names the writable folder and the asset root before the game starts. It is optional:
// a host without it keeps the folders the engine starts with.

#include <jni.h>

namespace Kelo {

class EngineFolders {
public:
    // Registers setFolders on the class when it declares it; otherwise logs that the engine's
    // default folders stay, and clears the lookup's exception.
    static void registerNatives(JNIEnv* env, const char* classPath);
};

} // namespace Kelo
