/*
 * Checks how calls made through OSHandler's static deliver functions travel to the registered
 * delegate. Delivery only queues work; engine::MainThread::runPending() later runs it on the
 * calling thread and hands it to the delegate registered at that moment. A recording delegate
 * turns each callback into one string, so a test can compare content and order together. Each test
 * registers delegates that live on its own stack, and the fixture's TearDown clears the pointer
 * afterwards.
 */
#include "PlatformFixture.h"

#include "platform/OSHandlerDelegate.h"

#include <cstdio>
#include <thread>

using Kelo::OSHandler;

namespace {

// Records what reaches it and on which thread; used only from the main thread.
class RecordingDelegate : public Kelo::OSHandlerDelegate {
public:
    void onRemoteAdExists(const char* a, const char* b, const char* c) override
    {
        record(std::string("remoteAd ") + a + " " + b + " " + c);
    }
    void onReviewOpened() override { record("review"); }
    void onPostedTwitter() override { record("twitter"); }
    void onPostedFacebook() override { record("facebook"); }
    void applicationDidFinishLaunching() override { record("launched"); }
    void applicationDidEnterBackground() override { record("background"); }
    void applicationWillEnterForeground() override { record("foreground"); }

    std::vector<std::string> calls;
    bool allOnMainThread = true;
    // Taken at construction, so the delegate has to be created on the thread that runs the main
    // loop.
    std::thread::id mainThread = std::this_thread::get_id();

private:
    void record(std::string call)
    {
        // The flag is sticky: a single call on another thread leaves it false, whatever follows.
        allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
        calls.push_back(std::move(call));
    }
};

} // namespace

class ActivityCallbacks : public PlatformFixture {};

TEST_F(ActivityCallbacks, ReachTheDelegateOnlyWhenTheMainLoopRuns)
{
    RecordingDelegate delegate;
    OSHandler::getInstance()->setDelegate(&delegate);

    OSHandler::deliverRemoteAdExists("a", "b", "c");
    OSHandler::deliverReviewOpened();
    OSHandler::deliverPostedTwitter();
    OSHandler::deliverPostedFacebook();
    EXPECT_TRUE(delegate.calls.empty());

    engine::MainThread::runPending();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"remoteAd a b c", "review", "twitter", "facebook"}));
}

TEST_F(ActivityCallbacks, ArrivingWithoutDelegateAreDropped)
{
    // With no delegate registered at delivery, the calls are lost at once; setting one before
    // runPending() does not bring them back.
    OSHandler::deliverRemoteAdExists("a", "b", "c");
    OSHandler::deliverReviewOpened();

    RecordingDelegate delegate;
    OSHandler::getInstance()->setDelegate(&delegate);
    engine::MainThread::runPending();
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ActivityCallbacks, GoToTheDelegateCurrentWhenTheyRun)
{
    RecordingDelegate leaving;
    RecordingDelegate arriving;
    OSHandler::getInstance()->setDelegate(&leaving);
    // Queued while one delegate is registered and run after another took its place, which shows
    // that delivery does not bind the call to a delegate.
    OSHandler::deliverPostedTwitter();
    OSHandler::getInstance()->setDelegate(&arriving);

    engine::MainThread::runPending();
    EXPECT_TRUE(leaving.calls.empty());
    EXPECT_EQ(arriving.calls, std::vector<std::string>{"twitter"});
}

// Run under the tsan preset too: the callbacks' threads touch no game state.
TEST_F(ActivityCallbacks, FromSeveralThreadsArriveOnTheMainThreadInEachThreadsOrder)
{
    RecordingDelegate delegate;
    OSHandler::getInstance()->setDelegate(&delegate);

    constexpr int threadCount = 4;
    constexpr int perThread = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                OSHandler::deliverRemoteAdExists(std::to_string(t), std::to_string(i), "x");
        });
    // The main loop keeps running while the callbacks arrive.
    std::size_t ran = 0;
    // runPending() returns how many calls it ran, so the loop ends once 4 * 50 = 200 have been
    // run. They run on this thread, which is why the delegate's vector needs no lock.
    while (ran < threadCount * perThread)
        ran += engine::MainThread::runPending();
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_EQ(delegate.calls.size(), static_cast<std::size_t>(threadCount * perThread));
    EXPECT_TRUE(delegate.allOnMainThread);
    // next[t] is the index expected next from thread t. Threads may interleave freely: 0/0, 1/0,
    // 0/1 passes, while 0/1 before 0/0 fails.
    std::vector<int> next(threadCount, 0);
    for (const std::string& call : delegate.calls) {
        int thread = 0;
        int index = 0;
        ASSERT_EQ(std::sscanf(call.c_str(), "remoteAd %d %d x", &thread, &index), 2) << call;
        EXPECT_EQ(index, next[thread]++) << "thread " << thread;
    }
}
