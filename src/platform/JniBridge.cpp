#include "platform/JniBridge.h"

#if VORTALIS_HAVE_JNI

#include <jni.h>

#include <atomic>
#include <string>

namespace Kelo {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};
// The activity's class loader: native threads see only the system loader, which does not
// know the app's classes.
jobject appClassLoader = nullptr;
jmethodID loadClassMethod = nullptr;

// Detaches a thread that this bridge attached when the thread ends.
struct ThreadAttachment {
    bool attached = false;
    ~ThreadAttachment()
    {
        if (attached)
            javaVM.load()->DetachCurrentThread();
    }
};

JNIEnv* currentEnv()
{
    JavaVM* vm = javaVM.load();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    thread_local ThreadAttachment attachment;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    attachment.attached = true;
    return static_cast<JNIEnv*>(env);
}

bool clearedException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

std::string dottedName(const char* classPath)
{
    std::string name = classPath;
    for (char& c : name)
        if (c == '/')
            c = '.';
    return name;
}

// A local reference to the class, through the app's loader when there is one.
jclass findClass(JNIEnv* env, const char* classPath)
{
    if (appClassLoader) {
        jstring name = env->NewStringUTF(dottedName(classPath).c_str());
        jobject found = env->CallObjectMethod(appClassLoader, loadClassMethod, name);
        env->DeleteLocalRef(name);
        if (!clearedException(env) && found)
            return static_cast<jclass>(found);
    }
    jclass found = env->FindClass(classPath);
    return clearedException(env) ? nullptr : found;
}

// Runs call(env, class, method) for a static method, releasing the class reference afterwards.
template <class Result, class Call>
std::optional<Result> withStaticMethod(const char* classPath, const char* name, const char* signature, Call call)
{
    JNIEnv* env = currentEnv();
    if (!env || !classPath || !name)
        return std::nullopt;
    jclass type = findClass(env, classPath);
    if (!type)
        return std::nullopt;
    std::optional<Result> result;
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    if (!clearedException(env) && method)
        result = call(env, type, method);
    env->DeleteLocalRef(type);
    return result;
}

void rememberClassLoader(JNIEnv* env)
{
    jclass activity = env->FindClass(VORTALIS_ANDROID_ACTIVITY_CLASS);
    if (clearedException(env) || !activity)
        return;
    jclass classType = env->GetObjectClass(activity);
    jmethodID getClassLoader = env->GetMethodID(classType, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? env->CallObjectMethod(activity, getClassLoader) : nullptr;
    if (!clearedException(env) && loader) {
        jclass loaderType = env->GetObjectClass(loader);
        loadClassMethod = env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        if (!clearedException(env) && loadClassMethod)
            appClassLoader = env->NewGlobalRef(loader);
        env->DeleteLocalRef(loaderType);
        env->DeleteLocalRef(loader);
    }
    clearedException(env);
    env->DeleteLocalRef(classType);
    env->DeleteLocalRef(activity);
}

} // namespace

bool JniBridge::isAttached()
{
    return javaVM.load() != nullptr;
}

std::optional<std::string> JniBridge::callStaticStringMethod(const char* classPath, const char* name)
{
    return withStaticMethod<std::string>(classPath, name, "()Ljava/lang/String;",
                                         [](JNIEnv* env, jclass type, jmethodID method) -> std::optional<std::string> {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
        if (clearedException(env))
            return std::nullopt;
        std::string result;
        if (text) {
            const char* chars = env->GetStringUTFChars(text, nullptr);
            if (chars) {
                result = chars;
                env->ReleaseStringUTFChars(text, chars);
            }
            env->DeleteLocalRef(text);
        }
        return result;
    });
}

std::optional<float> JniBridge::callStaticFloatMethod(const char* classPath, const char* name)
{
    return withStaticMethod<float>(classPath, name, "()F", [](JNIEnv* env, jclass type, jmethodID method) -> std::optional<float> {
        const jfloat value = env->CallStaticFloatMethod(type, method);
        if (clearedException(env))
            return std::nullopt;
        return value;
    });
}

} // namespace Kelo

// The VM loads the library from a class whose loader knows the app's classes, so the
// activity's loader is found here once for the threads that need it later.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    Kelo::rememberClassLoader(static_cast<JNIEnv*>(env));
    Kelo::javaVM.store(vm);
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
