/*
 * Sends GET requests from one shared client through a replaceable backend, and percent-encodes
 * text for use in URLs.
 */
#include "engine/HttpClient.h"

#include "engine/Trace.h"

namespace engine {

HttpClient& HttpClient::getInstance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : backend_(std::make_shared<NullHttpClient>()) {}

void HttpClient::setBackend(std::shared_ptr<HttpBackend> backend)
{
    // A null backend restores the null client, so get can use backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_shared<NullHttpClient>();
}

void HttpClient::get(const std::string& url, Completion done)
{
    if (Trace::enabled())
        Trace::emit("http", ValueMap{{"method", Value("GET")}, {"url", Value(url)}});
    backend_->send(url, std::move(done));
}

std::string HttpClient::percentEncoded(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Works on unsigned bytes so that the shift below stays within the hex table; a space (0x20)
    // becomes %20 and a two-byte character becomes two escapes.
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

} // namespace engine
