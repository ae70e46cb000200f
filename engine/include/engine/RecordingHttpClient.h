#pragma once
// An HTTP backend for tests: records the URLs and answers each request with a canned response,
// posted to the main thread like a real one.

#include <string>
#include <utility>
#include <vector>

#include "engine/HttpBackend.h"

namespace engine {

class RecordingHttpClient : public HttpBackend {
public:
    void send(const std::string& url, Completion done) override;                 // records url and posts the canned answer
    const std::vector<std::string>& urls() const { return urls_; }               // every URL requested, oldest first
    void setResponse(HttpResponse response) { response_ = std::move(response); } // the answer for later requests
    void clear() { urls_.clear(); }                                              // forgets the URLs

private:
    std::vector<std::string> urls_;
    HttpResponse response_ = defaultResponse();

    static HttpResponse defaultResponse();
};

} // namespace engine
