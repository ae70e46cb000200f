#pragma once
// Performs GET requests with libcurl on one worker thread, one at a time in the order sent, and
// posts each completion to the main thread. Destruction abandons queued requests and interrupts
// the one in flight, so it returns within a fraction of a second.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/HttpBackend.h"

namespace engine {

class CurlHttpClient : public HttpBackend {
public:
    explicit CurlHttpClient(long connectTimeoutMs = 3000, long totalTimeoutMs = 5000); // starts the worker
    ~CurlHttpClient() override;                                                        // abandons pending requests and stops the worker
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(const std::string& url, Completion done) override; // queues one GET
    std::size_t pendingCount() const;                            // requests queued and not yet started

private:
    void work();
    HttpResponse perform(const std::string& url);

    long connectTimeoutMs_;
    long totalTimeoutMs_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, Completion>> queue_;
    std::atomic<bool> stopping_{false};
    void* multi_ = nullptr; // the worker's libcurl multi handle; woken from the destructor
    std::thread worker_;
};

} // namespace engine
