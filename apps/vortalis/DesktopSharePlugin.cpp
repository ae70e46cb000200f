#include "DesktopSharePlugin.h"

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
    // Only text is lowered, so prefix must be given in lower case. A text shorter than the prefix
    // fails here; the cast keeps tolower defined for bytes above 127.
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
    // A link with a line break or another control character is refused even when its scheme fits.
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
    // The two letters must end the name or be followed by a codeset or modifier. In "en_US.UTF-8"
    // the underscore is at 2 and the dot at 5, giving "US"; "en_USA" has an A at 5 and gives "".
    const bool followedByEnd = underscore + 3 == text.size() || text[underscore + 3] == '.' || text[underscore + 3] == '@';
    if (!followedByEnd || !std::isupper(static_cast<unsigned char>(territory[0])) ||
        !std::isupper(static_cast<unsigned char>(territory[1])))
        return std::string();
    return territory;
}

void DesktopSharePlugin::onShare(const engine::PluginParams& info)
{
    const std::string type = valueOf(info, "type");
    const std::string url = valueOf(info, "url");
    if (type == "url") {
        if (isWebLink(url))
            openInBrowser(url);
        else
            std::cerr << "vortalis: not opening a link that is not http or https\n";
        return;
    }
    std::cerr << "vortalis: would share to " << type << ": " << valueOf(info, "text");
    if (!url.empty())
        std::cerr << ' ' << url;
    std::cerr << '\n';
}

std::string DesktopSharePlugin::onGetSDKVersion()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides, even when it names no territory: LC_ALL=C
        // gives "" although LANG may be en_US.UTF-8.
        if (locale && *locale)
            return territoryOfLocale(locale);
    }
    return std::string();
}

// The link goes to xdg-open as one argument, so nothing in it is read by a shell; a
// detached waiter reaps the child so that no zombie is left behind.
void DesktopSharePlugin::openInBrowser(const std::string& url)
{
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "vortalis: could not start xdg-open\n";
        return;
    }
    std::thread([child]() {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

} // namespace Kelo
