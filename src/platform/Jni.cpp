#include "platform/Jni.h"

#include "platform/JniAttach.h"

#include <atomic>
#include <string>

namespace Kelo {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};
// The activity's class loader: native threads see only the system loader, which does not
// know the app's classes. Written once, before the VM is published.
jobject appClassLoader = nullptr;
jmethodID loadClassMethod = nullptr;

// Detaches a thread that this bridge attached when the thread ends.
struct ThreadAttachment {
    // Set only after currentEnv has attached the thread itself, so a thread the VM already knew is
    // not detached from under its owner.
    bool attached = false;
    ~ThreadAttachment()
    {
        if (attached)
            javaVM.load()->DetachCurrentThread();
    }
};

std::string dottedName(const char* classPath)
{
    // ClassLoader.loadClass wants dots where FindClass wants slashes: "java/util/HashMap" becomes
    // "java.util.HashMap".
    std::string name = classPath;
    for (char& c : name)
        if (c == '/')
            c = '.';
    return name;
}

void rememberClassLoader(JNIEnv* env, const char* activityClassPath)
{
    jclass activity = env->FindClass(activityClassPath);
    if (Jni::clearedException(env) || !activity)
        return;
    jclass classType = env->GetObjectClass(activity);
    jmethodID getClassLoader = env->GetMethodID(classType, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? env->CallObjectMethod(activity, getClassLoader) : nullptr;
    if (!Jni::clearedException(env) && loader) {
        jclass loaderType = env->GetObjectClass(loader);
        loadClassMethod = env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // A global reference outlives this call and works on other threads, which a local one does
        // not. It is made only once loadClass is found, so a non-null appClassLoader implies a
        // usable loadClassMethod.
        if (!Jni::clearedException(env) && loadClassMethod)
            appClassLoader = env->NewGlobalRef(loader);
        env->DeleteLocalRef(loaderType);
        env->DeleteLocalRef(loader);
    }
    Jni::clearedException(env);
    env->DeleteLocalRef(classType);
    env->DeleteLocalRef(activity);
}

} // namespace

void Jni::attach(JavaVM* vm, JNIEnv* env, const char* activityClassPath)
{
    // Storing the VM last means that a thread which loads a non-null javaVM also sees the finished
    // loader fields.
    rememberClassLoader(env, activityClassPath);
    javaVM.store(vm);
}

bool Jni::isAttached()
{
    return javaVM.load() != nullptr;
}

JNIEnv* Jni::currentEnv()
{
    JavaVM* vm = javaVM.load();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // Constructed when a thread first gets this far, and destroyed when that thread ends, which
    // detaches it. Later calls on the same thread already succeed at GetEnv above.
    thread_local ThreadAttachment attachment;
    JNIEnv* attachedEnv = nullptr;
    if (attachCurrentThread(*vm, &attachedEnv) != JNI_OK)
        return nullptr;
    attachment.attached = true;
    return attachedEnv;
}

bool Jni::clearedException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

JNINativeMethod Jni::nativeMethod(const char* name, const char* signature, void* function)
{
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}

jclass Jni::findClass(JNIEnv* env, const char* classPath)
{
    if (appClassLoader) {
        jstring name = env->NewStringUTF(dottedName(classPath).c_str());
        jobject found = env->CallObjectMethod(appClassLoader, loadClassMethod, name);
        env->DeleteLocalRef(name);
        if (!clearedException(env) && found)
            return static_cast<jclass>(found);
    }
    // Also reached when the app's loader threw, since the test above has cleared that exception;
    // FindClass must not run with one pending.
    jclass found = env->FindClass(classPath);
    return clearedException(env) ? nullptr : found;
}

} // namespace Kelo
