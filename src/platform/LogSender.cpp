/*
 * Builds the install and access log URLs and sends them. Each public URL method picks a format and
 * prepares its fourth field, logUrl fills the rest from OSHandler, and send passes the result to
 * Http::get or, without a host, to the trace. The host is one process-wide string read both while
 * building and while sending, so setHost affects the next log. Building a URL also runs
 * OSHandler's queries, with their own trace entries and plug-in load.
 */
#include "platform/LogSender.h"

#include "data/ModelPlayer.h"
#include "platform/Http.h"
#include "platform/OSHandler.h"

#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "engine/Trace.h"

#include <cstdio>
#include <utility>

#ifndef VORTALIS_LOG_HOST
#define VORTALIS_LOG_HOST ""
#endif

namespace Kelo {

namespace {

// Both formats take the same ten arguments in the same order, which lets one print call serve
// them. A placeholder added or moved in one has to change in the other and in the argument list.
// An OS version of 4.4 prints as "4.4" and an app version of 1 as "1.000000".
constexpr const char* installFormat =
    "%s://%s/%s/install?source=%s&id=%s&device=SP_%s_Native&country_code=%s&ua_option=%s_%.1f&version=%f";
constexpr const char* accessFormat =
    "%s://%s/%s/access?install=%s&id=%s&device=SP_%s_Native&country_code=%s&ua_option=%s_%.1f&version=%f";

std::string& host()
{
    static std::string value = VORTALIS_LOG_HOST;
    return value;
}

const char* platformWord()
{
    const engine::Platform platform = engine::Application::getTargetPlatform();
    // Every platform other than these two is reported as "Android".
    return platform == engine::Platform::IPHONE || platform == engine::Platform::IPAD ? "iOS" : "Android";
}

// Device facts come from outside the game; escaping them keeps the query's shape whatever
// they hold, and leaves ordinary ids and country codes as they are.
std::string logUrl(const char* format, const std::string& fourth)
{
    const char* platform = platformWord();
    const std::string id = engine::HttpClient::percentEncoded(OSHandler::getUUID());
    const std::string countryCode = engine::HttpClient::percentEncoded(OSHandler::getCountryCodeString());
    const double osVersion = OSHandler::getOSVersion();
    const double appVersion = OSHandler::getAppVersion();

    auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, format, LogSender::scheme, host().c_str(), LogSender::appKey, fourth.c_str(),
                             id.c_str(), platform, countryCode.c_str(), platform, osVersion, appVersion);
    };
    // With no buffer snprintf only measures, returning the length without the terminator. The
    // second pass needs one byte more for that terminator, which the resize then cuts off: a
    // length of 120 means a buffer of 121 and a string of 120.
    const int length = print(nullptr, 0);
    if (length < 0)
        return std::string();
    std::string url(static_cast<std::size_t>(length) + 1, '\0');
    print(url.data(), url.size());
    url.resize(static_cast<std::size_t>(length));
    return url;
}

void send(const std::string& url)
{
    if (!host().empty()) {
        Http::get(url.c_str());
        return;
    }
    if (engine::Trace::enabled())
        engine::Trace::emit("http", {{"method", "GET"}, {"url", url}});
}

} // namespace

std::string LogSender::installUrl(const char* source)
{
    return logUrl(installFormat, source ? source : "");
}

std::string LogSender::accessUrl(const char* install)
{
    // ModelPlayer's escaping works on a player record, so a local one carries the timestamp, ""
    // for null. It stays alive until logUrl has returned.
    PlayerStruct player;
    player.createdAt = install ? install : "";
    return logUrl(accessFormat, ModelPlayer::createdAtUrlEncodedCString(player));
}

void LogSender::sendInstallLog(const char* source)
{
    send(installUrl(source));
}

void LogSender::sendAccessLog(const char* install)
{
    send(accessUrl(install));
}

void LogSender::setHost(std::string value)
{
    host() = std::move(value);
}

const std::string& LogSender::getHost()
{
    return host();
}

} // namespace Kelo
