// Test-only natives for the JNI harness (see NativeProbe.java).

#include "platform/Jni.h"
#include "platform/JniText.h"
#include "platform/OSHandler.h"
#include "platform/OSHandlerDelegate.h"

#include "engine/FileUtils.h"
#include "engine/MainThread.h"
#include "engine/PluginRegistry.h"
#include "engine/Trace.h"

#include <jni.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Turns delegate callbacks into text lines and checks the thread each one arrives on. The three
// lifecycle callbacks are empty, so they leave no line in calls and do not affect the thread
// check.
class RecordingDelegate : public Kelo::OSHandlerDelegate {
public:
    void onRemoteAdExists(const char* a, const char* b, const char* c) override
    {
        // Starting from a std::string makes each + a concatenation rather than pointer arithmetic.
        // The three arguments are read as C strings, so none may be null.
        record(std::string("remoteAd ") + a + " " + b + " " + c);
    }
    void onReviewOpened() override { record("review"); }
    void onPostedTwitter() override { record("twitter"); }
    void onPostedFacebook() override { record("facebook"); }
    void applicationDidFinishLaunching() override {}
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::vector<std::string> calls;
    // Set by runMainLoop before it runs the pending work. Until then it is a default id, which
    // equals no running thread, so a callback recorded before the first run turns
    // allOnMainLoopThread false.
    std::thread::id mainLoopThread;
    // Sticky: one callback on another thread makes it false for good. It is also true when nothing
    // has been recorded, so it says something only together with a non-empty calls.
    bool allOnMainLoopThread = true;

private:
    void record(std::string call)
    {
        allOnMainLoopThread = allOnMainLoopThread && std::this_thread::get_id() == mainLoopThread;
        calls.push_back(std::move(call));
    }
};

// At namespace scope because setDelegate is handed its address and the callbacks come in later
// native calls. Nothing clears calls, so delegateCalls returns all that was recorded since the
// library was loaded.
RecordingDelegate delegate;

std::string facts()
{
    std::ostringstream out;
    out << Kelo::OSHandler::getUUID() << '|' << Kelo::OSHandler::getOSVersion();
    return out.str();
}

// The plug-in calls of the desktop trace, one a line in the form the Java stand-ins record.
std::vector<std::string> pluginTraceOf(void (*run)())
{
    std::vector<std::string> calls;
    // The sink holds a reference to the local calls, so it has to be removed before this function
    // returns.
    engine::Trace::setSink([&calls](const std::string& kind, const engine::ValueMap& fields) {
        if (kind != "plugin")
            return;
        // With params a=1 and b=2 the line reads "plugin op {a=1, b=2}", the form in which Java
        // prints a map. Empty params give "{}".
        std::string call = fields.at("plugin").asString() + " " + fields.at("op").asString() + " {";
        const char* separator = "";
        for (const auto& [key, value] : fields.at("params").asValueMap()) {
            call += separator + key + "=" + value.asString();
            separator = ", ";
        }
        call += "}";
        if (fields.count("position"))
            call += " " + fields.at("position").asString();
        calls.push_back(call);
    });
    run();
    engine::Trace::setSink(nullptr);
    return calls;
}

// Every operation of the OS bridge that reaches a plug-in.
void runEveryPluginOperation()
{
    using Kelo::OSHandler;
    // The order of these calls is the order of the lines in the trace. Overloads are called both
    // with and without their argument, and hideSpotIcon(4) comes after the icon with 4 has been
    // shown.
    OSHandler::applicationDidFinishLaunching();
    OSHandler::showIntersticial();
    OSHandler::showIntersticial(7);
    OSHandler::showWall();
    OSHandler::showWall(2);
    OSHandler::showBannerOnBottom();
    OSHandler::showBannerOnBottom(2);
    OSHandler::showIconsOnTop();
    OSHandler::showSpotIcon(80.0f, 140.0f, 1, false);
    OSHandler::showSpotIcon(180.5f, 284.0f, 4, true);
    OSHandler::hideSpotIcon(4);
    OSHandler::onBackButtonPressed();
    OSHandler::applicationDidEnterBackground();
    OSHandler::applicationWillEnterForeground();
    OSHandler::openUrl("https://example.org/store?id=1&x=2");
    // The tower emoji lies outside the basic plane: four bytes in UTF-8 but a surrogate pair in a
    // Java string, so this text also exercises the conversion between the two.
    OSHandler::navigateToTwitter("塔の🗼 10F", "https://example.org/t");
    OSHandler::navigateToFacebook("facebook text", "https://example.org/f");
    OSHandler::navigateToLine("LINE の text");
    OSHandler::getCountryCodeString();
}

jstring joinedLines(JNIEnv* env, const std::vector<std::string>& lines)
{
    // The line break goes in front of a line once there is text before it, so the result has no
    // trailing break and an empty list gives an empty string.
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    return Kelo::javaFromUtf8(env, joined);
}

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_deviceFacts(JNIEnv* env, jclass)
{
    return Kelo::javaFromUtf8(env, facts());
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_deviceFactsFromNativeThread(JNIEnv* env, jclass)
{
    std::string result;
    // The new thread was not started by the Java VM, so it begins without a JNIEnv of its own. The
    // join has to come before result is read, and the Java string is made back on the calling
    // thread because env is valid only there.
    std::thread([&result] { result = facts(); }).join();
    return Kelo::javaFromUtf8(env, result);
}

JNIEXPORT void JNICALL Java_probe_NativeProbe_installRecordingDelegate(JNIEnv*, jclass)
{
    Kelo::OSHandler::getInstance()->setDelegate(&delegate);
}

JNIEXPORT jint JNICALL Java_probe_NativeProbe_runMainLoop(JNIEnv*, jclass)
{
    // Stored before runPending, since the callbacks run inside that call and compare their own
    // thread with this id.
    delegate.mainLoopThread = std::this_thread::get_id();
    return static_cast<jint>(engine::MainThread::runPending());
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_delegateCalls(JNIEnv* env, jclass)
{
    return joinedLines(env, delegate.calls);
}

JNIEXPORT jboolean JNICALL Java_probe_NativeProbe_delegateRanOnMainLoopThread(JNIEnv*, jclass)
{
    return delegate.allOnMainLoopThread ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_pluginOperations(JNIEnv* env, jclass)
{
    return joinedLines(env, pluginTraceOf(&runEveryPluginOperation));
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_countryCode(JNIEnv* env, jclass)
{
    return Kelo::javaFromUtf8(env, Kelo::OSHandler::getCountryCodeString());
}

// Returns 0 when loadPlugin gives null, 1 when a plug-in object comes back with an empty SDK
// version, and 2 when it reports a version. Getting 1 or 2 also shows that showAds and share
// returned on an object with this name.
JNIEXPORT jint JNICALL Java_probe_NativeProbe_callMissingPlugin(JNIEnv*, jclass)
{
    auto plugin = engine::PluginRegistry::getInstance().loadPlugin("AdsNobodyMade");
    if (!plugin)
        return 0;
    plugin->showAds({{"exit", "1"}});
    plugin->share({});
    return plugin->getSDKVersion().empty() ? 1 : 2;
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_writablePath(JNIEnv* env, jclass)
{
    return Kelo::javaFromUtf8(env, engine::FileUtils::getInstance().getWritablePath());
}

JNIEXPORT jboolean JNICALL Java_probe_NativeProbe_assetFound(JNIEnv* env, jclass, jstring name)
{
    return engine::FileUtils::getInstance().isFileExist(Kelo::utf8FromJava(env, name)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jbyteArray JNICALL Java_probe_NativeProbe_utf8Of(JNIEnv* env, jclass, jstring text)
{
    const std::string utf8 = Kelo::utf8FromJava(env, text);
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(utf8.size()));
    if (bytes)
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<const jbyte*>(utf8.data()));
    return bytes;
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_textOf(JNIEnv* env, jclass, jbyteArray utf8)
{
    std::string text(static_cast<std::size_t>(env->GetArrayLength(utf8)), '\0');
    env->GetByteArrayRegion(utf8, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return Kelo::javaFromUtf8(env, text);
}

JNIEXPORT jboolean JNICALL Java_probe_NativeProbe_nativeThreadFindsWithoutKeptLoader(JNIEnv* env, jclass, jstring classPath)
{
    const std::string path = Kelo::utf8FromJava(env, classPath);
    bool found = false;
    std::thread([&path, &found] {
        JNIEnv* threadEnv = Kelo::Jni::currentEnv();
        jclass type = threadEnv ? threadEnv->FindClass(path.c_str()) : nullptr;
        found = threadEnv && !Kelo::Jni::clearedException(threadEnv) && type;
        if (type)
            threadEnv->DeleteLocalRef(type);
    }).join();
    return found ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
