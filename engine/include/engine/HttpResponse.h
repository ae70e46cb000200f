#pragma once
// The outcome of one HTTP request, as handed to its completion on the main thread.

#include <cstddef>
#include <string>

namespace engine {

struct HttpResponse {
    static constexpr std::size_t maxBodySize = 4096; // longer bodies are cut off and their transfer ended

    std::string url;        // the URL that was requested
    bool succeeded = false; // true when a response arrived (whatever its status code)
    long responseCode = 0;  // the HTTP status code; 0 when none arrived
    std::string body;       // the response body, at most maxBodySize bytes of it
    std::string error;      // why it failed, when it did
};

} // namespace engine
