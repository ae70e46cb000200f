// --log-host sends the title's logs to that server; each request appears once in the stream.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"
#include "platform/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(RunnerLogHost, SendsTheLogsToTheGivenHostAndPrintsEachOnce)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    RunnerScriptFile script("settle\nexpect http /install?source=new\nadvance 1\n");
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--script", script.path(), "--log-host", server.host()}, output), 0) << output;
    EXPECT_EQ(occurrences(output, "\"ev\":\"http\",\"method\":\"GET\",\"url\":\"http://" + server.host() + "/vortalis/install?"), 1u)
        << output;
    EXPECT_EQ(occurrences(output, "\"ev\":\"http\""), 2u) << output;
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::milliseconds(5000)));
    const std::vector<std::string> requests = server.requestLines();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("GET /vortalis/install?source=new&", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1].rfind("GET /vortalis/access?install=", 0), 0u) << requests[1];
}
