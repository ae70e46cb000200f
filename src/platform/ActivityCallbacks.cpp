#include "platform/ActivityCallbacks.h"

#include "platform/Jni.h"
#include "platform/JniText.h"
#include "platform/OSHandler.h"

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

} // namespace

std::string ActivityCallbacks::registerNatives(JNIEnv* env, const char* activityClassPath)
{
    const JNINativeMethod callbacks[] = {
        Jni::nativeMethod("onRemoteAdExists", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                          reinterpret_cast<void*>(&onRemoteAdExists)),
        Jni::nativeMethod("onReviewOpened", "()V", reinterpret_cast<void*>(&onReviewOpened)),
        Jni::nativeMethod("onPostedTwitter", "()V", reinterpret_cast<void*>(&onPostedTwitter)),
        Jni::nativeMethod("onPostedFacebook", "()V", reinterpret_cast<void*>(&onPostedFacebook)),
    };
    jclass activity = Jni::findClass(env, activityClassPath);
    if (!activity)
        return std::string("no activity class ") + activityClassPath;
    // One at a time, so that a missing callback is named.
    std::string missing;
    for (const JNINativeMethod& callback : callbacks) {
        if (env->RegisterNatives(activity, &callback, 1) == JNI_OK)
            continue;
        Jni::clearedException(env);
        missing = std::string("the activity class ") + activityClassPath + " declares no native method " + callback.name + callback.signature;
        break;
    }
    env->DeleteLocalRef(activity);
    return missing;
}

} // namespace Kelo
