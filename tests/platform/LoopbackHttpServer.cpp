/*
 * Accepts connections on a background thread, one at a time, reads each request up to the blank
 * line after its headers, records the first line and then answers in the chosen way. The thread
 * and the tests share requestLines_, guarded by mutex_, and the atomic stopping_. Every wait on
 * the server thread is short, so it soon notices stopping_ and the destructor's join returns
 * quickly.
 */
#include "LoopbackHttpServer.h"

#include "engine/MainThread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int listenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 16);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Answer answer) : answer_(answer)
{
    listener_ = listenOnLoopback(port_);
    // Started last, because serve() uses the listening socket at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The order matters: set the flag, wait for the thread, and close the socket only when nobody
    // polls it any more.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::vector<std::string> LoopbackHttpServer::requestLines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requestLines_;
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::MainThread::runPending();
        if (requestLines().size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A last look, for a request that arrived during the final sleep.
    return requestLines().size() >= count;
}

int LoopbackHttpServer::unusedPort()
{
    int port = 0;
    ::close(listenOnLoopback(port));
    return port;
}

void LoopbackHttpServer::serve()
{
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Zero is a timeout and a negative value an error; both go back to checking stopping_.
        if (::poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection >= 0) {
            answer(connection);
            ::close(connection);
        }
    }
}

void LoopbackHttpServer::answer(int connection)
{
    std::string request;
    char buffer[1024];
    // A request may arrive in several pieces, so reading goes on until the blank line is found.
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0)
            continue;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before answering, so that a waiting test sees the request even when no reply
        // follows.
        requestLines_.push_back(request.substr(0, request.find("\r\n")));
    }
    std::string reply;
    switch (answer_) {
    case Answer::OK:
        reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        break;
    case Answer::GARBAGE:
        reply = "\x01\x02 this is not HTTP at all \xff\xfe\r\n\r\n";
        break;
    case Answer::SILENT:
        while (!stopping_)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
    }
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}
