/*
 * Answers a request with an error response, handed to the completion through MainThread::post;
 * without a completion nothing is posted.
 */
#include "engine/HttpBackend.h"

#include "engine/MainThread.h"

namespace engine {

void NullHttpClient::send(const std::string& url, Completion done)
{
    if (!done)
        return;
    HttpResponse response;
    response.url = url;
    response.error = "no HTTP backend";
    MainThread::post([done = std::move(done), response = std::move(response)] { done(response); });
}

} // namespace engine
