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
    backend_ = backend ? std::move(backend) : std::make_shared<NullHttpClient>();
}

void HttpClient::get(const std::string& url, Completion done)
{
    if (Trace::enabled())
        Trace::emit("http", ValueMap{{"method", Value("GET")}, {"url", Value(url)}});
    backend_->send(url, std::move(done));
}

} // namespace engine
