#include "DesktopSharePlugin.h"

#include "DesktopOverlay.h"

#include "engine/HttpClient.h"
#include "engine/MainThread.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <thread>

extern char** environ;

namespace Kelo {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

std::string valueOf(const engine::PluginParams& info, const char* key)
{
    const auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

} // namespace

DesktopSharePlugin::DesktopSharePlugin() : Plugin("ShareIntent") {}

bool DesktopSharePlugin::isWebLink(const std::string& url)
{
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://"))
        return false;
    for (unsigned char c : url)
        if (std::iscntrl(c))
            return false;
    return true;
}

std::string DesktopSharePlugin::territoryOfLocale(const char* locale)
{
    const std::string text = locale ? locale : "";
    const std::size_t underscore = text.find('_');
    if (underscore == std::string::npos || underscore + 3 > text.size())
        return std::string();
    const std::string territory = text.substr(underscore + 1, 2);
    const bool followedByEnd = underscore + 3 == text.size() || text[underscore + 3] == '.' || text[underscore + 3] == '@';
    if (!followedByEnd || !std::isupper(static_cast<unsigned char>(territory[0])) ||
        !std::isupper(static_cast<unsigned char>(territory[1])))
        return std::string();
    return territory;
}

std::string DesktopSharePlugin::sharePage(const std::string& service, const std::string& text, const std::string& link)
{
    using engine::HttpClient;
    if (service == "twitter")
        return "https://twitter.com/intent/tweet?text=" + HttpClient::percentEncoded(text) +
               "&url=" + HttpClient::percentEncoded(link);
    if (service == "facebook")
        return "https://www.facebook.com/sharer/sharer.php?u=" + HttpClient::percentEncoded(link) +
               "&quote=" + HttpClient::percentEncoded(text);
    // LINE's share takes one text, which already ends with the link.
    if (service == "line")
        return "https://line.me/R/share?text=" + HttpClient::percentEncoded(text);
    return std::string();
}

void DesktopSharePlugin::onShare(const engine::PluginParams& info)
{
    const std::string type = valueOf(info, "type");
    const std::string url = valueOf(info, "url");
    if (type == "url") {
        if (isWebLink(url))
            openInBrowser(url, url);
        else
            std::cerr << "vortalis: not opening a link that is not http or https\n";
        return;
    }
    const std::string text = valueOf(info, "text");
    const std::string page = sharePage(type, text, url);
    if (page.empty())
        std::cerr << "vortalis: no way to share to " << type << '\n';
    else
        openInBrowser(page, url.empty() ? text : text + "\n" + url);
}

std::string DesktopSharePlugin::onGetSDKVersion()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale)
            return territoryOfLocale(locale);
    }
    return std::string();
}

// The link goes to xdg-open as one argument, so nothing in it is read by a shell. A detached
// waiter reaps the child, so no zombie is left behind, and when no browser opened it, the
// notice is shown in the game instead (on the main thread, where the game's nodes live).
void DesktopSharePlugin::openInBrowser(const std::string& url, const std::string& notice)
{
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        DesktopOverlay::notice(notice);
        return;
    }
    std::thread([child, notice]() {
        int status = 0;
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            engine::MainThread::post([notice]() { DesktopOverlay::notice(notice); });
    }).detach();
}

} // namespace Kelo
