#pragma once
// The HTTP facade the game calls: one GET in the background, its completion later on the main
// thread. Each request emits an "http" trace {method: "GET", url} when it is made. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/HttpBackend.h"

namespace engine {

class HttpClient {
public:
    using Completion = HttpBackend::Completion;

    static HttpClient& getInstance(); // the process-wide facade

    void setBackend(std::shared_ptr<HttpBackend> backend);       // installs a backend (null: NullHttpClient)
    HttpBackend& getBackend() const { return *backend_; }        // the installed backend
    void get(const std::string& url, Completion done = nullptr); // sends a GET; returns at once
    static std::string percentEncoded(const std::string& text);  // every byte but A-Z a-z 0-9 - . _ ~ as %XX, for a query value

private:
    HttpClient();

    std::shared_ptr<HttpBackend> backend_;
};

} // namespace engine
