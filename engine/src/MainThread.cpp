#include "engine/MainThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> functions;
};

// Never destroyed: a worker thread may still post while the process runs its exit handlers.
Queue& queue()
{
    static Queue* instance = new Queue;
    return *instance;
}
} // namespace

void MainThread::post(std::function<void()> fn)
{
    if (!fn)
        return;
    std::lock_guard<std::mutex> lock(queue().mutex);
    queue().functions.push_back(std::move(fn));
}

std::size_t MainThread::runPending()
{
    // Take the batch out first: a function may post more (they run next step) and the
    // lock must not be held while game code runs.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queue().mutex);
        batch.swap(queue().functions);
    }
    for (auto& fn : batch)
        fn();
    return batch.size();
}

std::size_t MainThread::pendingCount()
{
    std::lock_guard<std::mutex> lock(queue().mutex);
    return queue().functions.size();
}

void MainThread::discardPending()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queue().mutex);
        dropped.swap(queue().functions);
    }
}

} // namespace engine
