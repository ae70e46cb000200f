#include "platform/JniBridge.h"

#if VORTALIS_HAVE_JNI

#include "platform/ActivityCallbacks.h"
#include "platform/EngineFolders.h"
#include "platform/HostLog.h"
#include "platform/Jni.h"
#include "platform/JniPlugin.h"
#include "platform/JniText.h"

#include <jni.h>

namespace Kelo {

bool JniBridge::isAttached()
{
    return Jni::isAttached();
}

std::optional<std::string> JniBridge::callStaticStringMethod(const char* classPath, const char* name)
{
    std::optional<std::string> result;
    Jni::withStaticMethod(classPath, name, "()Ljava/lang/String;", [&](JNIEnv* env, jclass type, jmethodID method) {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
        if (!Jni::clearedException(env))
            result = utf8FromJava(env, text);
        if (text)
            env->DeleteLocalRef(text);
    });
    return result;
}

std::optional<float> JniBridge::callStaticFloatMethod(const char* classPath, const char* name)
{
    std::optional<float> result;
    Jni::withStaticMethod(classPath, name, "()F", [&](JNIEnv* env, jclass type, jmethodID method) {
        const jfloat value = env->CallStaticFloatMethod(type, method);
        if (!Jni::clearedException(env))
            result = value;
    });
    return result;
}

} // namespace Kelo

// The VM loads the library from a class whose loader knows the app's classes: the activity's
// loader is kept here for the threads that need it later, the activity's four callbacks and the
// engine's optional folders native are registered by class (an ordinary link keeps them, as it
// keeps this function), and the plug-ins the game loads become the Java classes of the plug-in
// package. Loading fails, naming what is missing, when the activity class or one of its
// callbacks is not there, so a wrong class path shows at once.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    void* untyped = nullptr;
    if (vm->GetEnv(&untyped, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(untyped);
    Kelo::Jni::attach(vm, env, VORTALIS_ANDROID_ACTIVITY_CLASS);
    const std::string missing = Kelo::ActivityCallbacks::registerNatives(env, VORTALIS_ANDROID_ACTIVITY_CLASS);
    if (!missing.empty()) {
        Kelo::HostLog::error(missing);
        // A JVM rethrows an exception left by JNI_OnLoad, so the app sees the reason there too.
        jclass linkError = env->FindClass("java/lang/UnsatisfiedLinkError");
        if (linkError)
            env->ThrowNew(linkError, missing.c_str());
        return JNI_ERR;
    }
    Kelo::EngineFolders::registerNatives(env, VORTALIS_ANDROID_FOLDERS_CLASS);
    Kelo::JniPlugin::installAsFallback(VORTALIS_ANDROID_PLUGIN_PACKAGE);
    return JNI_VERSION_1_6;
}

#else

namespace Kelo {

bool JniBridge::isAttached()
{
    return false;
}

std::optional<std::string> JniBridge::callStaticStringMethod(const char*, const char*)
{
    return std::nullopt;
}

std::optional<float> JniBridge::callStaticFloatMethod(const char*, const char*)
{
    return std::nullopt;
}

} // namespace Kelo

#endif
