#include "common/ProcessMemory.h"
#include "engine/CurlHttpClient.h"
#include "engine/HttpClient.h"
#include "engine/MainThread.h"
#include "engine/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "TraceCapture.h"

using namespace engine;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Uses the steady clock, so a change of the system time during a test cannot distort the limits.
long elapsedMs(Clock::time_point since)
{
    return static_cast<long>(std::chrono::duration_cast<milliseconds>(Clock::now() - since).count());
}

// A one-thread HTTP server on 127.0.0.1 with an ephemeral port. It answers each connection
// after `delay` with a short 200 response, an endless flood of body bytes, a body that
// trickles in a byte at a time, or a body of `sizedBytes` bytes, and remembers the request
// lines it saw.
class LoopbackServer {
public:
    enum class Reply { Short,
                       Flood,
                       Drip,
                       Sized };

    explicit LoopbackServer(milliseconds delay = milliseconds(0), Reply reply = Reply::Short, std::size_t sizedBytes = 0)
        : delay_(delay), reply_(reply), sizedBytes_(sizedBytes)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
            return;
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer()
    {
        // The flag comes first because the serving loops check it between short waits, so the join
        // returns soon even in the middle of a reply. The listening socket is closed only after
        // the thread that polls it has ended.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Called from the test thread while the server may be writing, hence the lock and the returned
    // copy.
    std::string firstRequestLine() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return firstLine_;
    }

private:
    // Handles one connection at a time: a second client waits in the listen backlog until the
    // first has been answered or dropped.
    void serve()
    {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The wait is limited to 50 ms so that stop_ is noticed even when no client comes. A
            // timeout and a poll error both lead back to the loop condition.
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::string request = readHead(connection);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Keeps the first non-empty request line; later connections do not replace it.
                if (firstLine_.empty())
                    firstLine_ = request.substr(0, request.find("\r\n"));
            }
            auto until = Clock::now() + delay_;
            // The delay is slept in 10 ms slices, or stopping a server with a delay of 5000 ms
            // would take that long.
            while (!stop_ && Clock::now() < until)
                std::this_thread::sleep_for(milliseconds(10));
            if (!stop_)
                answer(connection);
            ::close(connection);
        }
    }

    void answer(int connection)
    {
        if (reply_ == Reply::Short) {
            sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            return;
        }
        if (reply_ == Reply::Sized) {
            sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(sizedBytes_) +
                                    "\r\nConnection: close\r\n\r\n" + std::string(sizedBytes_, 'x'));
            return;
        }
        if (!sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n"))
            return;
        // The flood stops at 64 MB so that a client which keeps it all does not exhaust the machine.
        const std::string chunk = reply_ == Reply::Flood ? std::string(64 * 1024, 'x') : std::string("x");
        for (std::size_t sent = 0; sent < (std::size_t(64) << 20) && sendAll(connection, chunk); sent += chunk.size()) {
            if (reply_ == Reply::Drip)
                std::this_thread::sleep_for(milliseconds(20));
        }
    }

    // False once the client has gone or the server stops.
    bool sendAll(int connection, const std::string& bytes)
    {
        // send() may take just part of the data, so the loop goes on from what was accepted. A
        // full socket buffer leads to another 50 ms wait instead of a blocking call that would
        // ignore stop_.
        for (std::size_t done = 0; done < bytes.size();) {
            pollfd writable{connection, POLLOUT, 0};
            if (stop_)
                return false;
            if (::poll(&writable, 1, 50) <= 0)
                continue;
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE would end the test process.
            const ssize_t sent = ::send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }

    // Reads up to the blank line that ends the request head. The search covers all bytes so far
    // because that marker may be split over two reads. If the client closes or the server stops,
    // the incomplete text is returned.
    std::string readHead(int connection)
    {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0)
                continue;
            ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        return head;
    }

    milliseconds delay_;
    Reply reply_;
    std::size_t sizedBytes_;
    int listener_ = -1;
    int port_ = 0;
    // Set by the destroying thread and read by the server thread, so it has to be atomic.
    std::atomic<bool> stop_{false};
    // Guards firstLine_, and is mutable so that the const getter can lock it.
    mutable std::mutex mutex_;
    std::string firstLine_;
    std::thread thread_;
};

// A port on which nothing listens: bound once, then released.
int closedPort()
{
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The number the system chose is still known after the socket is closed, and a connection to
    // it is refused at once instead of timing out.
    return ntohs(address.sin_port);
}

// Runs the main thread's queue until the response arrives or the deadline passes.
std::optional<HttpResponse> awaitResponse(std::optional<HttpResponse>& slot, milliseconds deadline)
{
    auto until = Clock::now() + deadline;
    while (!slot && Clock::now() < until) {
        // The handler that fills the slot runs from this queue on the calling thread. Sleeping
        // without draining it would wait out the whole deadline.
        MainThread::runPending();
        std::this_thread::sleep_for(milliseconds(5));
    }
    // An empty result means the deadline passed, which lets callers assert on the return value
    // directly.
    return slot;
}

// Gives each test an empty main-thread queue and leaves no backend behind.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { MainThread::discardPending(); }
    void TearDown() override
    {
        // The backend goes first, then whatever it queued. Completions are discarded rather than
        // run, as their handlers may refer to locals of a test body that has already ended.
        HttpClient::getInstance().setBackend(nullptr);
        MainThread::discardPending();
    }
};

} // namespace

TEST_F(HttpClientTest, RecordingClientTracesRecordsAndAnswersOnTheMainThread)
{
    auto recorder = std::make_shared<RecordingHttpClient>();
    HttpClient::getInstance().setBackend(recorder);
    TraceCapture trace;

    std::optional<HttpResponse> response;
    HttpClient::getInstance().get("http://logs.example/vortalis/install?source=new",
                                  [&response](const HttpResponse& r) { response = r; });
    HttpClient::getInstance().get("http://logs.example/vortalis/access"); // no handler, as the logs send it

    EXPECT_EQ(recorder->urls(), (std::vector<std::string>{"http://logs.example/vortalis/install?source=new",
                                                          "http://logs.example/vortalis/access"}));
    ASSERT_EQ(trace.events.size(), 2u);
    EXPECT_EQ(trace.events[0].first, "http");
    EXPECT_EQ(trace.events[0].second,
              (ValueMap{{"method", Value("GET")}, {"url", Value("http://logs.example/vortalis/install?source=new")}}));

    EXPECT_FALSE(response) << "completions never run inside get()";
    EXPECT_EQ(MainThread::runPending(), 1u);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->responseCode, 200);
    EXPECT_EQ(response->url, "http://logs.example/vortalis/install?source=new");
}

// A missing backend is reported the same way as a network failure: later, through the handler,
// with an error text.
TEST_F(HttpClientTest, WithoutABackendRequestsFailLater)
{
    std::optional<HttpResponse> response;
    HttpClient::getInstance().get("http://x/", [&response](const HttpResponse& r) { response = r; });
    EXPECT_FALSE(response);
    MainThread::runPending();
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->succeeded);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(HttpClientTest, CurlClientFetchesFromALoopbackServer)
{
    LoopbackServer server;
    ASSERT_NE(server.port(), 0);
    HttpClient::getInstance().setBackend(std::make_shared<CurlHttpClient>());

    std::optional<HttpResponse> response;
    auto start = Clock::now();
    HttpClient::getInstance().get(server.url("/vortalis/access?install=2014%2F01%2F31+09:05:00&id="),
                                  [&response](const HttpResponse& r) { response = r; });
    // The caller must get control back without waiting for the network, hence a limit on get()
    // alone, before any response is awaited.
    EXPECT_LT(elapsedMs(start), 100);

    ASSERT_TRUE(awaitResponse(response, milliseconds(5000)));
    EXPECT_TRUE(response->succeeded) << response->error;
    EXPECT_EQ(response->responseCode, 200);
    EXPECT_EQ(response->body, "hello");
    // The URL goes out as given: the %2F escapes, the plus sign, the colons and the empty last
    // parameter all arrive unchanged.
    EXPECT_EQ(server.firstRequestLine(), "GET /vortalis/access?install=2014%2F01%2F31+09:05:00&id= HTTP/1.1");
}

TEST_F(HttpClientTest, ADownServerFailsWithoutBlockingTheCaller)
{
    HttpClient::getInstance().setBackend(std::make_shared<CurlHttpClient>());
    std::optional<HttpResponse> response;
    auto start = Clock::now();
    HttpClient::getInstance().get("http://127.0.0.1:" + std::to_string(closedPort()) + "/",
                                  [&response](const HttpResponse& r) { response = r; });
    EXPECT_LT(elapsedMs(start), 100);
    ASSERT_TRUE(awaitResponse(response, milliseconds(5000)));
    EXPECT_FALSE(response->succeeded);
    // No HTTP response was received, so there is no status code to report; 0 stands for that.
    EXPECT_EQ(response->responseCode, 0);
}

TEST_F(HttpClientTest, ASlowServerTimesOutAndRequestsStayInOrder)
{
    LoopbackServer slow(milliseconds(3000));
    // Even at the larger figure of 400 ms per request, two in turn take about 800 ms, below the
    // limit of 2000 ms. Waiting for the server's 3000 ms would exceed it.
    auto client = std::make_shared<CurlHttpClient>(300, 400);
    HttpClient::getInstance().setBackend(client);

    std::vector<std::string> finished;
    std::optional<HttpResponse> last;
    auto start = Clock::now();
    HttpClient::getInstance().get(slow.url("/first"), [&finished](const HttpResponse& r) { finished.push_back(r.url); });
    HttpClient::getInstance().get(slow.url("/second"), [&finished, &last](const HttpResponse& r) {
        finished.push_back(r.url);
        last = r;
    });
    EXPECT_LT(elapsedMs(start), 100);

    // Waiting for the second response is enough: requests finish in order, so the first must be in
    // the list by then.
    ASSERT_TRUE(awaitResponse(last, milliseconds(3000)));
    EXPECT_FALSE(last->succeeded);
    EXPECT_LT(elapsedMs(start), 2000) << "the total timeout must cut both requests short";
    EXPECT_EQ(finished, (std::vector<std::string>{slow.url("/first"), slow.url("/second")}));
}

TEST_F(HttpClientTest, ShutdownAbandonsPendingRequestsQuickly)
{
    LoopbackServer slow(milliseconds(5000));
    int completions = 0;
    auto start = Clock::now();
    {
        CurlHttpClient client(3000, 5000);
        for (int i = 0; i < 5; ++i)
            client.send(slow.url("/" + std::to_string(i)), [&completions](const HttpResponse&) { ++completions; });
        std::this_thread::sleep_for(milliseconds(100)); // let the first one get under way
        EXPECT_GE(client.pendingCount(), 3u);
    }
    EXPECT_LT(elapsedMs(start), 1000);
    MainThread::runPending();
    EXPECT_EQ(completions, 0) << "abandoned requests report nothing";
}

// Replies are never read by the game: a server that floods or drips must cost neither memory
// nor time beyond the total timeout.
TEST_F(HttpClientTest, FloodingOrDrippingRepliesAreCutShort)
{
    for (LoopbackServer::Reply reply : {LoopbackServer::Reply::Flood, LoopbackServer::Reply::Drip}) {
        const bool flood = reply == LoopbackServer::Reply::Flood;
        SCOPED_TRACE(flood ? "flood" : "drip");
        LoopbackServer server(milliseconds(0), reply);
        ASSERT_NE(server.port(), 0);
        HttpClient::getInstance().setBackend(std::make_shared<CurlHttpClient>(500, 1000));
        // Memory use is judged by the process peak, which earlier tests may already have raised.
        // If it cannot be reset, the memory check below is left out.
        const bool peakKept = ProcessMemory::resetPeak();
        const long peakBefore = ProcessMemory::peakKb();

        std::optional<HttpResponse> response;
        auto start = Clock::now();
        HttpClient::getInstance().get(server.url("/"), [&response](const HttpResponse& r) { response = r; });
        ASSERT_TRUE(awaitResponse(response, milliseconds(5000)));
        EXPECT_LT(elapsedMs(start), 1500) << "the total timeout holds";
        EXPECT_LE(response->body.size(), HttpResponse::maxBodySize);
        if (flood) {
            // Reaching the size cap counts as success: the client stops there, keeps exactly
            // maxBodySize bytes and reports the status it received.
            EXPECT_TRUE(response->succeeded) << response->error;
            EXPECT_EQ(response->responseCode, 200);
            EXPECT_EQ(response->body.size(), HttpResponse::maxBodySize);
            EXPECT_EQ(response->body.find_first_not_of('x'), std::string::npos);
            if (peakKept && peakBefore > 0) {
                // The limit is 4 MB, while the server may offer up to 64 MB. It runs in this same
                // process but sends one 64 KB piece over and over, so it adds little to the peak
                // itself.
                EXPECT_LT(ProcessMemory::peakKb() - peakBefore, 4 * 1024) << "a flood costs no memory";
            }
        } else {
            // A drip ends by timeout instead of at the size cap, and that is a failure although a
            // 200 header had arrived.
            EXPECT_FALSE(response->succeeded);
        }
        // Drops the client before this turn's server goes out of scope.
        HttpClient::getInstance().setBackend(nullptr);
    }
}

// A reply of the largest size kept arrives whole; one byte more is cut to that size, and
// either way the request succeeded.
TEST_F(HttpClientTest, RepliesAreKeptWholeUpToTheBodySizeAndCutOnePast)
{
    for (const std::size_t size : {HttpResponse::maxBodySize, HttpResponse::maxBodySize + 1}) {
        SCOPED_TRACE(size);
        LoopbackServer server(milliseconds(0), LoopbackServer::Reply::Sized, size);
        ASSERT_NE(server.port(), 0);
        HttpClient::getInstance().setBackend(std::make_shared<CurlHttpClient>(1000, 3000));
        std::optional<HttpResponse> response;
        HttpClient::getInstance().get(server.url("/"), [&response](const HttpResponse& r) { response = r; });
        ASSERT_TRUE(awaitResponse(response, milliseconds(5000)));
        EXPECT_TRUE(response->succeeded) << response->error;
        EXPECT_EQ(response->responseCode, 200);
        EXPECT_EQ(response->body, std::string(HttpResponse::maxBodySize, 'x'));
        HttpClient::getInstance().setBackend(nullptr);
    }
}

// A reply that comes well within the total timeout arrives; one that comes after it is given up.
TEST_F(HttpClientTest, AReplyWithinTheTotalTimeoutArrivesAndOneAfterItDoesNot)
{
    const struct {
        milliseconds delay;
        bool arrives;
    } cases[] = {
        {milliseconds(300), true},
        {milliseconds(1300), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay.count());
        LoopbackServer server(c.delay);
        ASSERT_NE(server.port(), 0);
        HttpClient::getInstance().setBackend(std::make_shared<CurlHttpClient>(1000, 1000));
        std::optional<HttpResponse> response;
        const auto start = Clock::now();
        HttpClient::getInstance().get(server.url("/"), [&response](const HttpResponse& r) { response = r; });
        ASSERT_TRUE(awaitResponse(response, milliseconds(5000)));
        EXPECT_EQ(response->succeeded, c.arrives) << response->error;
        EXPECT_EQ(response->body, c.arrives ? "hello" : "");
        EXPECT_LT(elapsedMs(start), 1200) << "the total timeout holds";
        HttpClient::getInstance().setBackend(nullptr);
    }
}
