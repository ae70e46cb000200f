#pragma once
// A tiny HTTP server on 127.0.0.1 with an ephemeral port, for tests: it records the request
// line of every request and answers as told (a proper reply, garbage, or nothing for a while).

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Answer { OK,
                        GARBAGE,
                        SILENT };

    explicit LoopbackHttpServer(Answer answer);
    ~LoopbackHttpServer(); // stops accepting and joins the server thread

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> requestLines() const;
    // Waits until `count` requests have arrived, running the main loop's posted work meanwhile.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    static int unusedPort(); // a port nothing listens on

private:
    void serve();
    void answer(int connection);

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
    std::thread thread_;
};
