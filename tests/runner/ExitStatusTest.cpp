// The runner's exit status and its last line for scripts that hold, fail or are malformed.

#include "RunnerProcess.h"
#include "RunnerScriptFile.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

// Skips trailing newlines and cuts from after the newline before them: for "a\nb\n" the end is 2,
// the start 1, and the result "b". A single line has no earlier newline and starts at 0; output
// that is empty or all newlines gives an empty string.
std::string lastLine(const std::string& output)
{
    const auto end = output.find_last_not_of('\n');
    if (end == std::string::npos)
        return std::string();
    const auto start = output.rfind('\n', end);
    return output.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

} // namespace

TEST(RunnerExitStatus, SaysWhetherEveryCommandHeld)
{
    const struct {
        const char* script;
        int status;
        const char* last; // the start of the last line after its time
    } cases[] = {
        {"settle\nexpect scene Title\n", 0, "\"ev\":\"ok\",\"line\":2}"},
        {"advance 1\nquit\nexpect scene Nowhere\n", 0, "\"ev\":\"ok\",\"line\":2}"},
        {"expect scene Title\nadvance 1\n", 1, "\"ev\":\"fail\",\"line\":1,\"what\":\"expect scene Title\",\"got\":{\"name\":\"Splash\",\"floor\":0}}"},
        {"settle 1\n", 1, "\"ev\":\"fail\",\"line\":1,\"what\":\"settle within 1 s\",\"got\":\"the scene takes no tap\"}"},
        {"wait-for overlay within 0.5\n", 1, "\"ev\":\"fail\",\"line\":1,\"what\":\"wait-for overlay within 0.5\",\"got\":\"no such event since line 1\"}"},
        // wait-for counts what the command before it printed: the title came during advance.
        {"advance 4\nwait-for scene name=Title within 0\n", 0, "\"ev\":\"ok\",\"line\":2}"},
        {"advance 1\n# and no further\nwait-for scene name=Title within 0.5\n", 1,
         "\"ev\":\"fail\",\"line\":3,\"what\":\"wait-for scene name=Title within 0.5\",\"got\":\"no such event since line 1\"}"},
        {"tap-cell 1 1\n", 1, "\"ev\":\"fail\",\"line\":1,\"what\":\"a stage to run\",\"got\":\"Splash\"}"},
        {"tap-picture no_such_picture.png\n", 1, "\"ev\":\"fail\",\"line\":1,\"what\":\"a shown picture no_such_picture.png\",\"got\":\"none\"}"},
        {"settle\nexpect player gold 5\n", 1, "\"ev\":\"fail\",\"line\":2,\"what\":\"expect player gold 5\",\"got\":0}"},
        {"wait-for save player.currentStage=0 \"player.createdAt=2024/05/01 10:00:03\" within 10\nexpect scene Title\n", 0,
         "\"ev\":\"ok\",\"line\":2}"},
        {"wait-for save player.currentStage=9 within 5\n", 1,
         "\"ev\":\"fail\",\"line\":1,\"what\":\"wait-for save player.currentStage=9 within 5\",\"got\":\"no such event since line 1\"}"},
        {"start-floor 1\nsettle\ntap-text ０Ｇ\ntap-text ９Ｇ\n", 1,
         "\"ev\":\"fail\",\"line\":4,\"what\":\"a shown text ９Ｇ\",\"got\":\"none\"}"},
        {"start-floor 1\nsettle\nexpect active\n", 1,
         "\"ev\":\"fail\",\"line\":3,\"what\":\"expect active\",\"got\":\"the stage waits\"}"},
        {"start-floor 1\nsettle\npress 1\n", 1,
         "\"ev\":\"fail\",\"line\":3,\"what\":\"an open gimmick with buttons, dials or panels\",\"got\":\"none\"}"},
        {"advance 1\n\n# fine so far\nsettle 3 4\n", 2, "\"ev\":\"fail\",\"line\":4,\"what\":\"malformed: settle: wants 0 to 1 arguments\",\"got\":null}"},
    };
    for (const auto& c : cases) {
        RunnerScriptFile script(c.script);
        std::string output;
        EXPECT_EQ(RunnerProcess::run({"--script", script.path(), "--clock", "2024-05-01T10:00:00"}, output), c.status) << c.script;
        const std::string last = lastLine(output);
        const auto afterTime = last.find(",\"ev\"");
        EXPECT_EQ(afterTime == std::string::npos ? last : last.substr(afterTime + 1), c.last) << c.script;
    }
}

TEST(RunnerExitStatus, ChecksAScriptFileWholeBeforeTheGameStarts)
{
    // The bad command comes last, so a runner that executed lines as it read them would print
    // events of the first two before complaining.
    RunnerScriptFile script("advance 1\nexpect scene Title\ndump everything\n");
    std::string output;
    EXPECT_EQ(RunnerProcess::run({"--script", script.path()}, output), 2);
    // Nothing of the game ran: the only line is the complaint.
    EXPECT_EQ(output, "{\"t\":0.00,\"ev\":\"fail\",\"line\":3,\"what\":\"malformed: dump: dump player, stage, scene or overlay\",\"got\":null}\n");
}

TEST(RunnerExitStatus, RejectsMalformedOptions)
{
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--frame", "big"}, {"--script", "/no/such/script.txt"}, {"--assets", "/no/such/assets"}, {"--seed"}}) {
        std::string output;
        EXPECT_EQ(RunnerProcess::run(options, output), 2) << options.front();
        // Bad options stop the runner before it has an event stream, so standard output stays
        // empty, unlike for a malformed script, which is reported there as a fail event.
        EXPECT_EQ(output, "");
    }
}

TEST(RunnerExitStatus, RemovesItsTemporarySaveFolderAndKeepsAGivenOne)
{
    // mkdtemp writes the name it picked over the six X characters, so this has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/vortalis-data-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string given = pattern;
    RunnerScriptFile script("settle\n");
    std::string output;
    ASSERT_EQ(RunnerProcess::run({"--script", script.path(), "--data-dir", given}, output), 0);
    EXPECT_EQ(access((given + "/vortalis.db").c_str(), F_OK), 0);
    // rmdir removes only empty folders, so the database has to go first.
    std::remove((given + "/vortalis.db").c_str());
    rmdir(given.c_str());

    // Without --data-dir each run plays on a fresh temporary folder, gone when it ends: the
    // install log is sent again, and the temporary folder's parent is left empty.
    char parent[] = "/tmp/vortalis-tmp-XXXXXX";
    ASSERT_NE(mkdtemp(parent), nullptr);
    {
        // The runner inherits this variable and makes its save folder below the given parent,
        // where the test can look for leftovers.
        ScopedEnvironment temporaryParent("TMPDIR", parent);
        for (int run = 0; run < 2; ++run) {
            ASSERT_EQ(RunnerProcess::run({"--script", script.path()}, output), 0);
            // A save kept from the first run would stop the second from counting as a new install.
            EXPECT_NE(output.find("/install?source=new"), std::string::npos) << "run " << run;
        }
    }
    // Removing the folder is itself the check, as it fails if anything is still inside.
    EXPECT_EQ(rmdir(parent), 0) << "the runner left its save folder behind";
}

TEST(RunnerExitStatus, RefusesAScriptItCannotReadWhole)
{
    char folder[] = "/tmp/vortalis-folder-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string huge;
    while (huge.size() <= 4 * 1024 * 1024)
        huge += "advance 0\n";
    const RunnerScriptFile tooBig(huge);
    const struct {
        std::string script;
        const char* why;
    } cases[] = {
        {folder, "it is a folder"},
        {"/dev/zero", "a line is longer than 65536 bytes"},
        {"/proc/self/mem", "the input cannot be read"},
        {tooBig.path(), "it is longer than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        std::string output;
        std::string errors;
        EXPECT_EQ(RunnerProcess::run({"--script", c.script}, output, errors), 2) << c.script;
        EXPECT_EQ(output, "") << c.script;
        EXPECT_EQ(errors, "vortalis: running headless\nvortalis: cannot read the script " + c.script + ": " + c.why + "\n");
    }
    rmdir(folder);
}

// Standard input that is a folder, or whose reads fail, is no script: not an empty one.
TEST(RunnerExitStatus, RefusesStandardInputItCannotRead)
{
    for (const char* input : {"/tmp", "/proc/self/mem"}) {
        const std::string command = std::string(VORTALIS_BINARY) + " --headless --script - < " + input + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << input;
        EXPECT_EQ(WEXITSTATUS(status), 2) << input;
    }
}

TEST(RunnerExitStatus, StopsAtAnEndlessLineOnStandardInput)
{
    // A lone dash makes the runner read its script from standard input.
    RunnerProcess runner({"--script", "-"});
    ASSERT_TRUE(runner.started());
    runner.send("settle");
    runner.send(std::string(100000, 'x'));
    runner.closeInput();
    // Output is read to its end before waiting, since a runner blocked on a full pipe would never
    // exit.
    const std::string output = runner.readAll();
    EXPECT_EQ(runner.wait(), 2);
    // Commands from standard input can run before a later line is known to be bad, so their events
    // may come first and just the last line is compared.
    EXPECT_EQ(lastLine(output).substr(lastLine(output).find(",\"ev\"") + 1),
              "\"ev\":\"fail\",\"line\":2,\"what\":\"malformed: a line is longer than 65536 bytes\",\"got\":null}");
}

TEST(RunnerExitStatus, EscapesControlBytesInItsMessages)
{
    const RunnerScriptFile script("settle\ntap\x1b[2J 1 2\n");
    std::string output;
    std::string errors;
    EXPECT_EQ(RunnerProcess::run({"--script", script.path()}, output, errors), 2);
    EXPECT_EQ(errors, "vortalis: running headless\nvortalis: " + script.path() + ":2: unknown command tap\\x1B[2J\n");
    EXPECT_NE(output.find("unknown command tap\\u001b[2J"), std::string::npos) << output;

    // Option names are echoed too: \a is byte 7, so it must appear as \x07 and the raw byte
    // nowhere in the message.
    EXPECT_EQ(RunnerProcess::run({"--bell\a", "1"}, output, errors), 2);
    EXPECT_EQ(errors.find('\a'), std::string::npos) << errors;
    EXPECT_NE(errors.find("--bell\\x07"), std::string::npos) << errors;
}
