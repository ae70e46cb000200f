#pragma once
// The Java VM the library was loaded into and what every JNI caller needs from it: an
// environment for the calling thread and the app's classes. Built only where jni.h exists.

#include <jni.h>

namespace Kelo {

class Jni {
public:
    // Keeps the VM and the class loader of the activity class; env is the loading thread's.
    static void attach(JavaVM* vm, JNIEnv* env, const char* activityClassPath);
    static bool isAttached(); // true once attach has run

    static JNIEnv* currentEnv();                                 // this thread's environment (a native thread is attached once); null without a VM
    static bool clearedException(JNIEnv* env);                   // true when an exception was pending; it is cleared
    static jclass findClass(JNIEnv* env, const char* classPath); // a local reference through the app's loader; null when missing
    // A native method's entry for RegisterNatives (whose fields are plain char* in older headers).
    static JNINativeMethod nativeMethod(const char* name, const char* signature, void* function);

    // Runs call(env, class, method) on the static method when the VM, the class and the method
    // are there; any exception it leaves is cleared. False when it could not run.
    template <class Call>
    static bool withStaticMethod(const char* classPath, const char* name, const char* signature, Call call)
    {
        JNIEnv* env = currentEnv();
        if (!env || !classPath || !name)
            return false;
        jclass type = findClass(env, classPath);
        if (!type)
            return false;
        jmethodID method = env->GetStaticMethodID(type, name, signature);
        const bool found = !clearedException(env) && method;
        if (found)
            call(env, type, method);
        clearedException(env);
        env->DeleteLocalRef(type);
        return found;
    }
};

} // namespace Kelo
