// Test-only natives for the JNI harness (see NativeProbe.java).

#include "platform/OSHandler.h"
#include "platform/OSHandlerDelegate.h"

#include "engine/MainThread.h"

#include <jni.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class RecordingDelegate : public Kelo::OSHandlerDelegate {
public:
    void onRemoteAdExists(const char* a, const char* b, const char* c) override
    {
        record(std::string("remoteAd ") + a + " " + b + " " + c);
    }
    void onReviewOpened() override { record("review"); }
    void onPostedTwitter() override { record("twitter"); }
    void onPostedFacebook() override { record("facebook"); }
    void applicationDidFinishLaunching() override {}
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::vector<std::string> calls;
    std::thread::id mainLoopThread;
    bool allOnMainLoopThread = true;

private:
    void record(std::string call)
    {
        allOnMainLoopThread = allOnMainLoopThread && std::this_thread::get_id() == mainLoopThread;
        calls.push_back(std::move(call));
    }
};

RecordingDelegate delegate;

std::string facts()
{
    std::ostringstream out;
    out << Kelo::OSHandler::getUUID() << '|' << Kelo::OSHandler::getOSVersion();
    return out.str();
}

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_deviceFacts(JNIEnv* env, jclass)
{
    return env->NewStringUTF(facts().c_str());
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_deviceFactsFromNativeThread(JNIEnv* env, jclass)
{
    std::string result;
    std::thread([&result] { result = facts(); }).join();
    return env->NewStringUTF(result.c_str());
}

JNIEXPORT void JNICALL Java_probe_NativeProbe_installRecordingDelegate(JNIEnv*, jclass)
{
    Kelo::OSHandler::getInstance()->setDelegate(&delegate);
}

JNIEXPORT jint JNICALL Java_probe_NativeProbe_runMainLoop(JNIEnv*, jclass)
{
    delegate.mainLoopThread = std::this_thread::get_id();
    return static_cast<jint>(engine::MainThread::runPending());
}

JNIEXPORT jstring JNICALL Java_probe_NativeProbe_delegateCalls(JNIEnv* env, jclass)
{
    std::string joined;
    for (const std::string& call : delegate.calls)
        joined += (joined.empty() ? "" : "\n") + call;
    // NewStringUTF reads modified UTF-8; hand the text over as UTF-8 bytes instead.
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(joined.size()));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(joined.size()), reinterpret_cast<const jbyte*>(joined.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jstring charset = env->NewStringUTF("UTF-8");
    return static_cast<jstring>(env->NewObject(stringClass, fromBytes, bytes, charset));
}

JNIEXPORT jboolean JNICALL Java_probe_NativeProbe_delegateRanOnMainLoopThread(JNIEnv*, jclass)
{
    return delegate.allOnMainLoopThread ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
