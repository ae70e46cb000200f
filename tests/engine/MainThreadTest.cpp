#include "engine/MainThread.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

using engine::MainThread;

TEST(MainThreadTest, RunsPostsFromSeveralThreadsEachInItsOwnOrder)
{
    MainThread::discardPending();
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    std::vector<std::pair<int, int>> ran; // touched only on this thread, by the posted functions
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ran] {
            for (int i = 0; i < kPosts; ++i)
                MainThread::post([t, i, &ran] { ran.emplace_back(t, i); });
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(MainThread::pendingCount(), static_cast<std::size_t>(kThreads * kPosts));
    EXPECT_EQ(MainThread::runPending(), static_cast<std::size_t>(kThreads * kPosts));
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPosts));
    std::map<int, int> nextOf;
    for (const auto& [thread, index] : ran) {
        EXPECT_EQ(index, nextOf[thread]) << "thread " << thread;
        nextOf[thread] = index + 1;
    }
    EXPECT_EQ(MainThread::runPending(), 0u);
}

TEST(MainThreadTest, FunctionsPostedWhileRunningWaitForTheNextRun)
{
    MainThread::discardPending();
    std::vector<int> ran;
    MainThread::post([&ran] {
        ran.push_back(1);
        MainThread::post([&ran] { ran.push_back(3); });
    });
    MainThread::post([&ran] { ran.push_back(2); });
    // The nested post happens during this run and is not counted in it, which leaves 3 for the
    // second run.
    EXPECT_EQ(MainThread::runPending(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThread::runPending(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadTest, EmptyFunctionsAreIgnoredAndDiscardDropsTheRest)
{
    MainThread::discardPending();
    MainThread::post(nullptr);
    EXPECT_EQ(MainThread::pendingCount(), 0u);
    bool ran = false;
    MainThread::post([&ran] { ran = true; });
    MainThread::discardPending();
    EXPECT_EQ(MainThread::runPending(), 0u);
    EXPECT_FALSE(ran);
}
