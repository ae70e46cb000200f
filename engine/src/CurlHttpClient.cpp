#include "engine/CurlHttpClient.h"

#include <curl/curl.h>

#include "engine/MainThread.h"

namespace engine {

namespace {

size_t appendBody(char* data, size_t size, size_t count, void* userdata)
{
    static_cast<std::string*>(userdata)->append(data, size * count);
    return size * count;
}

// Lets a transfer in flight give up as soon as the client is shutting down.
int checkStopping(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(userdata)->load() ? 1 : 0;
}

} // namespace

CurlHttpClient::CurlHttpClient(long connectTimeoutMs, long totalTimeoutMs)
    : connectTimeoutMs_(connectTimeoutMs), totalTimeoutMs_(totalTimeoutMs)
{
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)globalInit;
    worker_ = std::thread([this] { work(); });
}

CurlHttpClient::~CurlHttpClient()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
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
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        HttpResponse response = perform(request.first);
        if (request.second && !stopping_)
            MainThread::post([done = std::move(request.second), response = std::move(response)] { done(response); });
    }
}

HttpResponse CurlHttpClient::perform(const std::string& url)
{
    HttpResponse response;
    response.url = url;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs_);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        response.succeeded = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    } else {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace engine
