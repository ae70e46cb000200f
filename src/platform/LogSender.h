#pragma once
// The install log (once, when the save data is first created) and the access log (every
// title screen), sent as plain GET requests to the log server. When no log host is set
// the URL is still built and announced in the "http" trace, but nothing is sent.

#include <string>

namespace Kelo {

class LogSender {
public:
    static void sendInstallLog(const char* source); // source: the kind of install, "new"
    static void sendAccessLog(const char* install); // install: the player's createdAt, "2014/01/31 09:05:00"

    static std::string installUrl(const char* source); // the install log's URL as it would be sent
    static std::string accessUrl(const char* install); // the access log's URL as it would be sent

    static void setHost(std::string host); // host[:port] of the log server; "" sends nothing
    static const std::string& getHost();   // the build's VORTALIS_LOG_HOST until set

    static constexpr const char* scheme = "http";
    static constexpr const char* appKey = "vortalis";
};

} // namespace Kelo
