/*
 * Turns the engine's plug-in hooks into static Java calls. The registry's fallback makes a
 * JniPlugin for a requested name, and each hook passes through callWithMap or callForText, where
 * Jni::withStaticMethod looks up the class and method again for that one call. The object holds
 * only a class path and no Java references, so it has nothing to release.
 */
#include "platform/JniPlugin.h"

#include "platform/Jni.h"
#include "platform/JniText.h"

#include "engine/PluginRegistry.h"

#include <utility>

namespace Kelo {

namespace {

// A new java.util.HashMap<String, String> holding info; null when it cannot be made.
jobject javaMap(JNIEnv* env, const engine::PluginParams& info)
{
    jclass type = env->FindClass("java/util/HashMap");
    if (Jni::clearedException(env) || !type)
        return nullptr;
    jmethodID construct = env->GetMethodID(type, "<init>", "()V");
    jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    // A failed lookup leaves an exception pending, under which NewObject must not be called.
    // Skipping it leaves map null, and the test below clears the exception.
    jobject map = construct && put ? env->NewObject(type, construct) : nullptr;
    env->DeleteLocalRef(type);
    if (Jni::clearedException(env) || !map)
        return nullptr;
    for (const auto& [key, value] : info) {
        jstring javaKey = javaFromUtf8(env, key);
        jstring javaValue = javaFromUtf8(env, value);
        jobject previous = env->CallObjectMethod(map, put, javaKey, javaValue);
        // HashMap.put returns the value it replaced, or null for a new key. Dropping every local
        // reference within the loop keeps their number constant however many entries info has.
        if (previous)
            env->DeleteLocalRef(previous);
        env->DeleteLocalRef(javaValue);
        env->DeleteLocalRef(javaKey);
        if (Jni::clearedException(env)) {
            // One failed entry discards the whole map, so Java is not handed a partly filled one.
            env->DeleteLocalRef(map);
            return nullptr;
        }
    }
    return map;
}

} // namespace

// The base takes name as it is, and the path is then built from it: "AdsAid" with
// "net/vortalis/tower/plugins" gives "net/vortalis/tower/plugins/AdsAid".
JniPlugin::JniPlugin(std::string name, std::string packagePath)
    : Plugin(name), classPath_(std::move(packagePath) + "/" + name)
{
}

void JniPlugin::installAsFallback(const std::string& packagePath)
{
    // The path is captured by value because the registry calls the factory after this function has
    // returned.
    engine::PluginRegistry::getInstance().setFallback(
        [packagePath](const std::string& name) { return std::make_shared<JniPlugin>(name, packagePath); });
}

void JniPlugin::onConfigDeveloperInfo(const engine::PluginParams& info)
{
    callWithMap("configDeveloperInfo", info, nullptr);
}

void JniPlugin::onShowAds(const engine::PluginParams& info, int position)
{
    callWithMap("showAds", info, &position);
}

void JniPlugin::onHideAds(const engine::PluginParams& info)
{
    callWithMap("hideAds", info, nullptr);
}

void JniPlugin::onShare(const engine::PluginParams& info)
{
    callWithMap("share", info, nullptr);
}

std::string JniPlugin::onGetSDKVersion()
{
    return callForText("getSDKVersion");
}

std::string JniPlugin::onGetPluginVersion()
{
    return callForText("getPluginVersion");
}

// The position pointer chooses the Java signature: null means a method taking the map alone,
// non-null one taking the map and an int. onShowAds can pass the address of its own parameter
// because the call finishes before it returns.
void JniPlugin::callWithMap(const char* method, const engine::PluginParams& info, const int* position)
{
    const char* signature = position ? "(Ljava/util/HashMap;I)V" : "(Ljava/util/HashMap;)V";
    Jni::withStaticMethod(classPath_.c_str(), method, signature, [&](JNIEnv* env, jclass type, jmethodID id) {
        jobject map = javaMap(env, info);
        if (!map)
            return;
        if (position)
            env->CallStaticVoidMethod(type, id, map, static_cast<jint>(*position));
        else
            env->CallStaticVoidMethod(type, id, map);
        env->DeleteLocalRef(map);
    });
}

std::string JniPlugin::callForText(const char* method)
{
    std::string result;
    Jni::withStaticMethod(classPath_.c_str(), method, "()Ljava/lang/String;", [&](JNIEnv* env, jclass type, jmethodID id) {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, id));
        // The exception has to be cleared before any further JNI work on the text. A method that
        // throws or returns null gives "".
        if (!Jni::clearedException(env) && text)
            result = utf8FromJava(env, text);
        if (text)
            env->DeleteLocalRef(text);
    });
    return result;
}

} // namespace Kelo
