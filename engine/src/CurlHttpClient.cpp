/*
 * Fetches URLs with GET on one worker thread, one at a time in the order sent. send() only queues;
 * work() takes a request, perform() runs the transfer, and the result is posted to MainThread, so
 * completions do not run on the worker. The destructor raises the stop flag, wakes the worker
 * wherever it waits and joins it.
 */
#include "engine/CurlHttpClient.h"

#include <curl/curl.h>

#include "engine/MainThread.h"

namespace engine {

namespace {

// Keeps the start of the body and ends the transfer once a reply outgrows it: nobody reads
// long replies, and a server that floods must not cost memory or hold the worker.
size_t keepBodyStart(char* data, size_t size, size_t count, void* userdata)
{
    auto* body = static_cast<std::string*>(userdata);
    const size_t length = size * count;
    if (body->size() + length > HttpResponse::maxBodySize) {
        // Fills the body to exactly the limit. The body never grows past it, so the subtraction
        // cannot wrap, and perform() knows a cut reply by this exact size.
        body->append(data, HttpResponse::maxBodySize - body->size());
        return CURL_WRITEFUNC_ERROR;
    }
    body->append(data, length);
    return length;
}

// How long the worker waits on the network before looking at the stop flag again.
constexpr int kPollMs = 100;

} // namespace

CurlHttpClient::CurlHttpClient(long connectTimeoutMs, long totalTimeoutMs)
    : connectTimeoutMs_(connectTimeoutMs), totalTimeoutMs_(totalTimeoutMs)
{
    // A static local runs the global setup once per process, before the first handle is made.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)globalInit;
    // Must exist before the thread starts, since the worker uses it.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { work(); });
}

CurlHttpClient::~CurlHttpClient()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Requests still waiting are dropped, and their completions never run.
        queue_.clear();
    }
    wake_.notify_all();
    // The worker may be waiting on the network and not on wake_; this cuts that wait short.
    if (multi_)
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable())
        worker_.join();
    // Only after the join, as the worker uses the handle until it ends.
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::send(const std::string& url, Completion done)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        queue_.emplace_back(url, std::move(done));
    }
    wake_.notify_one();
}

// The request being transferred has already left the queue and is not counted.
std::size_t CurlHttpClient::pendingCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void CurlHttpClient::work()
{
    for (;;) {
        std::pair<std::string, Completion> request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition covers false wake-ups and a request queued before the wait began.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so send() does not wait for a transfer.
        HttpResponse response = perform(request.first);
        if (request.second && !stopping_)
            MainThread::post([done = std::move(request.second), response = std::move(response)] { done(response); });
    }
}

HttpResponse CurlHttpClient::perform(const std::string& url)
{
    HttpResponse response;
    response.url = url;
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* curl = curl_easy_init();
    if (!curl || !multi) {
        if (curl)
            curl_easy_cleanup(curl);
        response.error = "cannot start a transfer";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBodyStart);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Abandoning a transfer must not wait for a slow name lookup to finish.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);

    // Stays the result when the loop ends before curl reports one, so a stopped transfer counts as
    // failed.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    curl_multi_add_handle(multi, curl);
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        int queued = 0;
        bool finished = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished || stopping_)
            break;
        // Returns early on network activity or a wakeup, so the limit only bounds the idle wait.
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    curl_multi_remove_handle(multi, curl);

    // A reply cut off at the size limit still arrived; its status is known.
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && response.body.size() == HttpResponse::maxBodySize)) {
        // Means that a reply came, not that the server agreed: a 404 also succeeds, with 404 in
        // responseCode.
        response.succeeded = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    } else {
        // The buffer often says more than the general text for the code, but curl may leave it
        // empty.
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace engine
