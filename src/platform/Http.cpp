/*
 * Sends a GET through the shared HttpClient, replacing its null backend with libcurl first; a null
 * url goes out as an empty string.
 */
#include "platform/Http.h"

#include "engine/CurlHttpClient.h"
#include "engine/HttpClient.h"

#include <memory>

namespace Kelo {

void Http::get(const char* url)
{
    engine::HttpClient& client = engine::HttpClient::getInstance();
    if (dynamic_cast<engine::NullHttpClient*>(&client.getBackend()))
        client.setBackend(std::make_shared<engine::CurlHttpClient>());
    client.get(url ? url : "");
}

} // namespace Kelo
