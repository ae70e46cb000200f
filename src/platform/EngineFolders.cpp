#include "platform/EngineFolders.h"

#include "platform/HostLog.h"
#include "platform/Jni.h"
#include "platform/JniText.h"

#include "engine/FileUtils.h"

namespace Kelo {

namespace {

// Called by the host before the game starts, so the folders are in place for its first scene.
// An empty asset root keeps the search paths the library already has.
void setFolders(JNIEnv* env, jclass, jstring writablePath, jstring assetRoot)
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(utf8FromJava(env, writablePath));
    const std::string assets = utf8FromJava(env, assetRoot);
    if (!assets.empty())
        files.setSearchPaths({assets});
}

} // namespace

void EngineFolders::registerNatives(JNIEnv* env, const char* classPath)
{
    const JNINativeMethod native = Jni::nativeMethod("setFolders", "(Ljava/lang/String;Ljava/lang/String;)V",
                                                     reinterpret_cast<void*>(&setFolders));
    jclass type = Jni::findClass(env, classPath);
    const bool registered = type && env->RegisterNatives(type, &native, 1) == JNI_OK;
    Jni::clearedException(env);
    if (type)
        env->DeleteLocalRef(type);
    if (!registered)
        HostLog::info(std::string("no class ") + classPath + " declaring static native setFolders(String, String); "
                                                             "the engine keeps its default folders (writable: " +
                      engine::FileUtils::getInstance().getWritablePath() + ")");
}

} // namespace Kelo
