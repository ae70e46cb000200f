#include "DesktopPlugins.h"
#include "DesktopSharePlugin.h"

#include "engine/HttpClient.h"
#include "engine/PluginRegistry.h"

#include <gtest/gtest.h>

using Kelo::DesktopSharePlugin;

TEST(DesktopPlugins, RegistersEveryNameTheGameLoads)
{
    engine::PluginRegistry::getInstance().clear();
    Kelo::registerDesktopPlugins([] {});
    for (const char* name : {"AdsAid", "AdsAmoad", "AdsAdstir", "AdsIcon", "ShareIntent"}) {
        auto plugin = engine::PluginRegistry::getInstance().loadPlugin(name);
        ASSERT_NE(plugin, nullptr) << name;
        EXPECT_EQ(plugin->getName(), name);
    }
    engine::PluginRegistry::getInstance().clear();
}

TEST(DesktopSharePlugin, OpensOnlyWebLinks)
{
    // The scheme is matched without regard to case and needs its two slashes, so "http:" alone
    // fails. A space inside the link is accepted, but a leading space or a line break is not.
    // "--help" would look like an option if it reached a command line.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://example.org", true},
        {"https://example.org/path?q=1&r=2", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://example.org/a b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"ftp://example.org", false},
        {"http:", false},
        {"", false},
        {"https://example.org/\nsecond line", false},
        {" https://example.org", false},
    };
    for (const auto& [url, web] : cases)
        EXPECT_EQ(DesktopSharePlugin::isWebLink(url), web) << url;
}

TEST(DesktopSharePlugin, CountryCodeIsTheLocalesTerritory)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"ja_JP.UTF-8", "JP"},
        {"en_US", "US"},
        {"de_DE@euro", "DE"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"en_us", ""},
        {nullptr, ""},
    };
    for (const auto& [locale, territory] : cases)
        EXPECT_EQ(DesktopSharePlugin::territoryOfLocale(locale), territory) << (locale ? locale : "(null)");
}

TEST(DesktopSharePlugin, SharesThroughEachServicesWebPage)
{
    const std::string text = "脱出 #Vortalis"; // multi-byte text, a space and a hash
    const std::string link = "https://example.org/a?b=1&c=2";
    const std::string encodedText = "%E8%84%B1%E5%87%BA%20%23Vortalis";
    const std::string encodedLink = "https%3A%2F%2Fexample.org%2Fa%3Fb%3D1%26c%3D2";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"twitter", "https://twitter.com/intent/tweet?text=" + encodedText + "&url=" + encodedLink},
        {"facebook", "https://www.facebook.com/sharer/sharer.php?u=" + encodedLink + "&quote=" + encodedText},
        {"line", "https://line.me/R/share?text=" + encodedText},
        {"mastodon", ""},
    };
    for (const auto& [service, page] : cases)
        EXPECT_EQ(DesktopSharePlugin::sharePage(service, text, link), page) << service;
    EXPECT_EQ(engine::HttpClient::percentEncoded("A-z.0_9~\n\"'$`;"), "A-z.0_9~%0A%22%27%24%60%3B");
}
