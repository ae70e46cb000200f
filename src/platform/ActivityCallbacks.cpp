/*
 * Binds the activity's native methods to the functions in this unit and routes what Java sends.
 * registerNatives pairs each Java name and signature with a function; the four event functions
 * hand over to OSHandler's deliver methods, while setFolders writes into the engine's FileUtils at
 * once, on the thread that calls it. Strings cross through utf8FromJava, so a null from Java
 * arrives as an empty string.
 */
#include "platform/ActivityCallbacks.h"

#include "platform/Jni.h"
#include "platform/JniText.h"
#include "platform/OSHandler.h"

#include "engine/FileUtils.h"

#include <iterator>

namespace Kelo {

namespace {

void onRemoteAdExists(JNIEnv* env, jobject, jstring first, jstring second, jstring third)
{
    OSHandler::deliverRemoteAdExists(utf8FromJava(env, first), utf8FromJava(env, second), utf8FromJava(env, third));
}

void onReviewOpened(JNIEnv*, jobject)
{
    OSHandler::deliverReviewOpened();
}

void onPostedTwitter(JNIEnv*, jobject)
{
    OSHandler::deliverPostedTwitter();
}

void onPostedFacebook(JNIEnv*, jobject)
{
    OSHandler::deliverPostedFacebook();
}

// Called by the host before the game starts, so the folders are in place for its first scene.
// An empty asset root keeps the search paths the library already has.
void setFolders(JNIEnv* env, jobject, jstring writablePath, jstring assetRoot)
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(utf8FromJava(env, writablePath));
    const std::string assets = utf8FromJava(env, assetRoot);
    if (!assets.empty())
        files.setSearchPaths({assets});
}

// JNINativeMethod's fields are plain char* in older headers.
char* text(const char* literal)
{
    return const_cast<char*>(literal);
}

} // namespace

bool ActivityCallbacks::registerNatives(JNIEnv* env, const char* activityClassPath)
{
    // Each signature has to agree with the Java declaration and with the C++ parameters that
    // follow the environment and the object, because reinterpret_cast hides a mismatch from the
    // compiler. For setFolders, two Ljava/lang/String; entries stand for its two jstring
    // parameters and V for void.
    const JNINativeMethod natives[] = {
        {text("onRemoteAdExists"), text("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&onRemoteAdExists)},
        {text("onReviewOpened"), text("()V"), reinterpret_cast<void*>(&onReviewOpened)},
        {text("onPostedTwitter"), text("()V"), reinterpret_cast<void*>(&onPostedTwitter)},
        {text("onPostedFacebook"), text("()V"), reinterpret_cast<void*>(&onPostedFacebook)},
        {text("setFolders"), text("(Ljava/lang/String;Ljava/lang/String;)V"), reinterpret_cast<void*>(&setFolders)},
    };
    jclass activity = Jni::findClass(env, activityClassPath);
    if (!activity)
        return false;
    const bool registered = env->RegisterNatives(activity, natives, static_cast<jint>(std::size(natives))) == JNI_OK;
    // RegisterNatives leaves a NoSuchMethodError pending when the class lacks a declaration. It is
    // cleared here so that the caller sees only false and can go on using JNI.
    Jni::clearedException(env);
    env->DeleteLocalRef(activity);
    return registered;
}

} // namespace Kelo
