/*
 * Notes each requested URL and answers with a copy of response_, its url replaced by the requested
 * one.
 */
#include "engine/RecordingHttpClient.h"

#include "engine/MainThread.h"

namespace engine {

HttpResponse RecordingHttpClient::defaultResponse()
{
    HttpResponse response;
    response.succeeded = true;
    response.responseCode = 200;
    return response;
}

void RecordingHttpClient::send(const std::string& url, Completion done)
{
    // Comes before the completion check, so requests without one are noted too.
    urls_.push_back(url);
    if (!done)
        return;
    HttpResponse response = response_;
    response.url = url;
    MainThread::post([done = std::move(done), response = std::move(response)] { done(response); });
}

} // namespace engine
