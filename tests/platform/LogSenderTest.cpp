/*
 * Checks the install and access log URLs and how they are sent, from the text of the query up to
 * the bytes a server receives. The URL builders combine a host, the target platform and facts
 * fetched through OSHandler, so SetUp fixes all of these to known values. The first tests compare
 * URLs or use a recording client; those on LogSenderOnLoopback send through the real curl client
 * to a local server. The trace's "http" events show a URL even when no request goes out.
 */
#include "LoopbackHttpServer.h"
#include "PlatformFixture.h"

#include "platform/DeviceInfo.h"
#include "platform/LogSender.h"

#include "engine/Application.h"
#include "engine/CurlHttpClient.h"
#include "engine/HttpClient.h"
#include "engine/RecordingHttpClient.h"

#include <chrono>

using Kelo::LogSender;

class LogSenderTest : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The country code in the URLs is the SDK version reported by the ShareIntent plug-in, so
        // this line is what produces country_code=JP.
        plugins["ShareIntent"]->setSDKVersion("JP");
        Kelo::DeviceInfo::setDesktopFacts("0f8e-42", 4.4f);
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        LogSender::setHost("");
    }

    void TearDown() override
    {
        // Backend, device facts, platform and host are process-wide, so they are put back before
        // the base class takes down the bridge; otherwise the next test would inherit them.
        engine::HttpClient::getInstance().setBackend(nullptr);
        Kelo::DeviceInfo::setDesktopFacts("", 0.0f);
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        LogSender::setHost("");
        PlatformFixture::TearDown();
    }

    std::vector<std::string> tracedUrls() const
    {
        std::vector<std::string> urls;
        for (const TraceEvent& event : events)
            if (event.kind == "http")
                urls.push_back(event.fields.at("url").asString());
        return urls;
    }
};

TEST_F(LogSenderTest, UrlsFollowTheLogFormats)
{
    LogSender::setHost("logs.example");
    struct Case {
        engine::Platform platform;
        std::string install;
        std::string access;
    };
    // The platform changes only the device name and the prefix of ua_option. The OS version is
    // printed with one decimal (4.4) and the app version with six (1.000000). In the access date
    // the slashes become %2F, the space becomes + and the colons stay as they are.
    const std::vector<Case> cases = {
        {engine::Platform::ANDROID,
         "http://logs.example/vortalis/install?source=new&id=0f8e-42&device=SP_Android_Native&country_code=JP"
         "&ua_option=Android_4.4&version=1.000000",
         "http://logs.example/vortalis/access?install=2014%2F01%2F31+09:05:00&id=0f8e-42&device=SP_Android_Native"
         "&country_code=JP&ua_option=Android_4.4&version=1.000000"},
        {engine::Platform::IPAD,
         "http://logs.example/vortalis/install?source=new&id=0f8e-42&device=SP_iOS_Native&country_code=JP"
         "&ua_option=iOS_4.4&version=1.000000",
         "http://logs.example/vortalis/access?install=2014%2F01%2F31+09:05:00&id=0f8e-42&device=SP_iOS_Native"
         "&country_code=JP&ua_option=iOS_4.4&version=1.000000"},
    };
    for (const Case& c : cases) {
        engine::Application::setTargetPlatform(c.platform);
        EXPECT_EQ(LogSender::installUrl("new"), c.install);
        EXPECT_EQ(LogSender::accessUrl("2014/01/31 09:05:00"), c.access);
    }
}

TEST_F(LogSenderTest, DeviceFactsThatCannotBeReadGiveEmptyIdAndZeroVersion)
{
    Kelo::DeviceInfo::setDesktopFacts("", 0.0f);
    plugins["ShareIntent"]->setSDKVersion("");
    EXPECT_EQ(LogSender::installUrl("new"), "http:///vortalis/install?source=new&id=&device=SP_Android_Native"
                                            "&country_code=&ua_option=Android_0.0&version=1.000000");
}

TEST_F(LogSenderTest, DeviceFactsCannotChangeTheShapeOfTheQuery)
{
    // Reserved characters inside a value are percent-encoded, so they cannot start a new
    // parameter: & becomes %26, = becomes %3D and é becomes its two UTF-8 bytes, %C3%A9. The space
    // becomes %20 here, unlike the + in the access date.
    Kelo::DeviceInfo::setDesktopFacts("a&source=evil #x/é", 4.4f);
    plugins["ShareIntent"]->setSDKVersion("JP&version=9");
    EXPECT_EQ(LogSender::installUrl("new"),
              "http:///vortalis/install?source=new&id=a%26source%3Devil%20%23x%2F%C3%A9&device=SP_Android_Native"
              "&country_code=JP%26version%3D9&ua_option=Android_4.4&version=1.000000");
}

TEST_F(LogSenderTest, DeviceFactsAreFetchedInTheirOrder)
{
    LogSender::installUrl("new");
    // The facts are fetched in the order in which they appear in the query: id, country code, OS
    // version, app version. The trace makes that order visible, so reordering the calls in the
    // builder fails here.
    EXPECT_EQ(osCalls(), (std::vector<std::string>{"getUUID", "getCountryCodeString", "getOSVersion", "getAppVersion"}));
}

TEST_F(LogSenderTest, WithoutHostTheUrlIsAnnouncedButNotSent)
{
    auto recording = std::make_shared<engine::RecordingHttpClient>();
    engine::HttpClient::getInstance().setBackend(recording);

    LogSender::sendInstallLog("new");
    LogSender::sendAccessLog("2014/01/31 09:05:00");

    EXPECT_TRUE(recording->urls().empty());
    ASSERT_EQ(tracedUrls().size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // URL is covered by the format tests.
    EXPECT_EQ(tracedUrls()[0].rfind("http:///vortalis/install?source=new&", 0), 0u);
    EXPECT_EQ(tracedUrls()[1].rfind("http:///vortalis/access?install=2014%2F01%2F31+09:05:00&", 0), 0u);
}

TEST_F(LogSenderTest, WithHostEachLogIsOneRequest)
{
    auto recording = std::make_shared<engine::RecordingHttpClient>();
    engine::HttpClient::getInstance().setBackend(recording);
    LogSender::setHost("logs.example:8080");

    LogSender::sendInstallLog("new");
    LogSender::sendAccessLog("2014/01/31 09:05:00");
    engine::MainThread::runPending();

    // The expected URLs come from the same builders, so this checks only that each log gives one
    // request, in call order, with an unchanged URL.
    EXPECT_EQ(recording->urls(), (std::vector<std::string>{LogSender::installUrl("new"),
                                                           LogSender::accessUrl("2014/01/31 09:05:00")}));
}

// Sends through the real curl client over sockets; the inherited TearDown removes that client
// again.
class LogSenderOnLoopback : public LogSenderTest {
protected:
    void SetUp() override
    {
        LogSenderTest::SetUp();
        engine::HttpClient::getInstance().setBackend(std::make_shared<engine::CurlHttpClient>(1000, 2000));
    }

    // Both logs are handed over without waiting for the network.
    void sendBothLogs()
    {
        const auto start = std::chrono::steady_clock::now();
        LogSender::sendInstallLog("new");
        LogSender::sendAccessLog("2014/01/31 09:05:00");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }

    // Dropping the client, as the process does at exit, never waits long for the network.
    void expectQuickShutdown()
    {
        const auto start = std::chrono::steady_clock::now();
        engine::HttpClient::getInstance().setBackend(nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    }
};

TEST_F(LogSenderOnLoopback, TheServerReceivesExactlyTheTwoRequestLinesInOrder)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    LogSender::setHost(server.host());

    sendBothLogs();
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::seconds(5)));
    // Leaves time for a surplus third request to arrive, so that the comparison below proves there
    // were exactly two.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    EXPECT_EQ(server.requestLines(),
              (std::vector<std::string>{
                  "GET /vortalis/install?source=new&id=0f8e-42&device=SP_Android_Native&country_code=JP"
                  "&ua_option=Android_4.4&version=1.000000 HTTP/1.1",
                  "GET /vortalis/access?install=2014%2F01%2F31+09:05:00&id=0f8e-42&device=SP_Android_Native"
                  "&country_code=JP&ua_option=Android_4.4&version=1.000000 HTTP/1.1"}));
}

TEST_F(LogSenderOnLoopback, AServerThatIsDownSlowOrBrokenChangesNothing)
{
    struct Case {
        const char* name;
        std::unique_ptr<LoopbackHttpServer> server;
    };
    // A null server stands for the case where nothing listens. The servers live until the vector
    // goes away at the end of the test, so each client is dropped while its server is still up,
    // and the silent one is still holding its connection open.
    std::vector<Case> cases;
    cases.push_back({"down", nullptr});
    cases.push_back({"garbage", std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Answer::GARBAGE)});
    cases.push_back({"silent", std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Answer::SILENT)});

    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh client for each case, because expectQuickShutdown() dropped the previous one.
        engine::HttpClient::getInstance().setBackend(std::make_shared<engine::CurlHttpClient>(1000, 2000));
        LogSender::setHost(c.server ? c.server->host() : "127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()));
        // The event list grows over all cases; this index marks where the current case begins.
        const std::size_t eventsBefore = events.size();

        sendBothLogs();
        // Waits for one request, not two: the server handles connections one at a time, and the
        // silent one stays with the first until it is stopped, so a second might never be
        // recorded.
        if (c.server)
            c.server->waitForRequests(1, std::chrono::seconds(3));
        // Let any completion come back; the game sees nothing of it.
        for (int step = 0; step < 20; ++step) {
            engine::MainThread::runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> kinds;
        // Building the URLs traces "os" and "plugin" events for the device facts. Without them
        // just the two "http" announcements may remain; anything a failed request added to the
        // trace would show up as an extra entry.
        for (std::size_t i = eventsBefore; i < events.size(); ++i)
            if (events[i].kind != "os" && events[i].kind != "plugin")
                kinds.push_back(events[i].kind);
        EXPECT_EQ(kinds, (std::vector<std::string>{"http", "http"}));
        expectQuickShutdown();
    }
}
