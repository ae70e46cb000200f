// --log-host sends the title's logs to that server; each request appears once in the stream.

#include "Occurrences.h"
#include "RunnerProcess.h"
#include "platform/LoopbackHttpServer.h"

#include <gtest/gtest.h>

TEST(RunnerLogHost, SendsTheLogsToTheGivenHostAndPrintsEachOnce)
{
    LoopbackHttpServer server(LoopbackHttpServer::Answer::OK);
    RunnerProcess runner({"--script", "-", "--log-host", server.host()});
    ASSERT_TRUE(runner.started());
    std::string output;
    for (const char* command : {"settle", "expect http /install?source=new", "advance 1"}) {
        runner.send(command);
        for (const std::string& line : runner.readUntilDone())
            output += line + "\n";
    }
    // Requests still queued when the runner ends are abandoned, so the server must have them
    // while the runner waits for its next command.
    ASSERT_TRUE(server.waitForRequests(2, std::chrono::milliseconds(5000))) << output;
    runner.closeInput();
    output += runner.readAll();
    ASSERT_EQ(runner.wait(), 0) << output;
    EXPECT_EQ(occurrences(output, "\"ev\":\"http\",\"method\":\"GET\",\"url\":\"http://" + server.host() + "/vortalis/install?"), 1u)
        << output;
    EXPECT_EQ(occurrences(output, "\"ev\":\"http\""), 2u) << output;
    const std::vector<std::string> requests = server.requestLines();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("GET /vortalis/install?source=new&", 0), 0u) << requests[0];
    EXPECT_EQ(requests[1].rfind("GET /vortalis/access?install=", 0), 0u) << requests[1];
}
