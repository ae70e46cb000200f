#pragma once
// What the HTTP facade hands requests to. A backend must return at once and deliver the
// completion later through MainThread::post, never from inside send().

#include <functional>
#include <string>

#include "engine/HttpResponse.h"

namespace engine {

class HttpBackend {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpBackend() = default;
    virtual void send(const std::string& url, Completion done) = 0; // performs one GET; done may be empty
};

// The backend in place until another is installed: every request fails with "no HTTP backend".
class NullHttpClient : public HttpBackend {
public:
    void send(const std::string& url, Completion done) override; // posts a failed response
};

} // namespace engine
