// The four native methods the host activity calls. They may arrive on any Java thread;
// OSHandler queues them for the main loop, where the current scene receives them.

#if VORTALIS_HAVE_JNI

#include "platform/OSHandler.h"

#include <jni.h>

#include <string>

// Exported names follow the JNI rule for the activity class: "Java_" + the class path with
// "_" written "_1" and "/" written "_". The build may pass the prefix for another class path;
// the check below keeps the prefix and the class path from drifting apart.
#ifndef VORTALIS_ANDROID_ACTIVITY_JNI_PREFIX
#define VORTALIS_ANDROID_ACTIVITY_JNI_PREFIX Java_net_vortalis_tower_AppActivity
#endif

#define VORTALIS_STRINGIFY2(x) #x
#define VORTALIS_STRINGIFY(x) VORTALIS_STRINGIFY2(x)
#define VORTALIS_JOIN2(prefix, name) prefix##_##name
#define VORTALIS_JOIN(prefix, name) VORTALIS_JOIN2(prefix, name)
#define VORTALIS_ACTIVITY_NATIVE(name) VORTALIS_JOIN(VORTALIS_ANDROID_ACTIVITY_JNI_PREFIX, name)

namespace {

constexpr bool isJniPrefixOf(const char* prefix, const char* classPath)
{
    for (const char* java = "Java_"; *java; ++java, ++prefix)
        if (*prefix != *java)
            return false;
    for (; *classPath; ++classPath) {
        if (*classPath == '/') {
            if (*prefix++ != '_')
                return false;
        } else if (*classPath == '_') {
            if (*prefix++ != '_' || *prefix++ != '1')
                return false;
        } else if (*prefix++ != *classPath) {
            return false;
        }
    }
    return *prefix == '\0';
}

static_assert(isJniPrefixOf(VORTALIS_STRINGIFY(VORTALIS_ANDROID_ACTIVITY_JNI_PREFIX), VORTALIS_ANDROID_ACTIVITY_CLASS),
              "VORTALIS_ANDROID_ACTIVITY_JNI_PREFIX must be the JNI name of VORTALIS_ANDROID_ACTIVITY_CLASS");

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Standard UTF-8 from the string's UTF-16; the VM's own "UTF" form writes characters beyond
// the basic plane as two three-byte halves, which is not UTF-8. A lone half becomes U+FFFD.
std::string utf8(JNIEnv* env, jstring text)
{
    std::string result;
    if (!text)
        return result;
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units)
        return result;
    for (jsize i = 0; i < length; ++i) {
        char32_t c = units[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (high || low)
            c = 0xFFFD;
        appendUtf8(result, c);
    }
    env->ReleaseStringChars(text, units);
    return result;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL VORTALIS_ACTIVITY_NATIVE(onRemoteAdExists)(JNIEnv* env, jobject, jstring first, jstring second,
                                                                  jstring third)
{
    Kelo::OSHandler::deliverRemoteAdExists(utf8(env, first), utf8(env, second), utf8(env, third));
}

JNIEXPORT void JNICALL VORTALIS_ACTIVITY_NATIVE(onReviewOpened)(JNIEnv*, jobject)
{
    Kelo::OSHandler::deliverReviewOpened();
}

JNIEXPORT void JNICALL VORTALIS_ACTIVITY_NATIVE(onPostedTwitter)(JNIEnv*, jobject)
{
    Kelo::OSHandler::deliverPostedTwitter();
}

JNIEXPORT void JNICALL VORTALIS_ACTIVITY_NATIVE(onPostedFacebook)(JNIEnv*, jobject)
{
    Kelo::OSHandler::deliverPostedFacebook();
}

} // extern "C"

#endif
