#include "RunnerOptions.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ScriptLine, SplitsWordsDropsCommentsAndKeepsQuotedBlanks)
{
    const struct {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# a comment", {}},
        {"advance 1.5", {"advance", "1.5"}},
        {"  tap   10\t20  \r", {"tap", "10", "20"}},
        {"settle # wait for the player", {"settle"}},
        {"tap-text おわる#2", {"tap-text", "おわる#2"}}, // '#' inside a word is text
        {"tap-text \"two words\"", {"tap-text", "two words"}},
        {"tap-text \"say \\\"hi\\\" \\\\ ok\"", {"tap-text", "say \"hi\" \\ ok"}},
        {"tap-text \"\"", {"tap-text", ""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_TRUE(ScriptLine::split(c.text, words, error)) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(ScriptLine::split("tap-text \"open", words, error));
}

// The whole text has to be one finite decimal number: a unit, a hexadecimal prefix or a decimal
// comma refuses it, and so does 1e999, which overflows a double.
TEST(ScriptLine, ReadsNumbersStrictly)
{
    double number = 0;
    int whole = 0;
    for (const char* good : {"0", "12", "0.5", "1e2", "+3"})
        EXPECT_TRUE(ScriptLine::isNumber(good, number)) << good;
    for (const char* bad : {"", "1s", "0x10", "nan", "inf", "1e999", "1,5"})
        EXPECT_FALSE(ScriptLine::isNumber(bad, number)) << bad;
    for (const char* good : {"0", "-1", "2147483647"})
        EXPECT_TRUE(ScriptLine::isInteger(good, whole)) << good;
    // 2147483648 and -2147483649 lie one step outside a 32-bit int. The twenty nines do not fit 64
    // bits either, so reading into a wider type and narrowing it afterwards would not be enough
    // without a range check.
    for (const char* bad : {"", "1.0", "2147483648", "-2147483649", "7a", "99999999999999999999"})
        EXPECT_FALSE(ScriptLine::isInteger(bad, whole)) << bad;
}

// An empty result means the line is accepted. Several entries sit on a limit whose far side the
// next test refuses: cell 9 10, floors 1 and 31, flags 0 and 31, 1000 for tap-through and 3600
// seconds for advance. Blank lines and lines with only a comment are accepted as well.
TEST(ScriptRunner, AcceptsEveryCommandAsWritten)
{
    for (const char* line : {
             "advance 2", "settle", "settle 30", "wait-for scene", "wait-for scene name=Title floor=0 within 5",
             "wait-for save player.currentStage=2", "tap 160 240", "touch-down 1 2", "touch-move 1 2", "touch-up 1 2",
             "tap-cell 0 0", "tap-cell 9 10", "tap-object 2", "tap-item 3", "tap-picture title_button_start_off.png",
             "tap-text はい", "tap-text two words", "tap-through", "tap-through 3", "tap-through 1000", "advance 3600", "tap-area 1", "press 4",
             "press-together 1 2", "slide 1 3", "key back", "background", "foreground", "callback onRemoteAdExists a b c",
             "callback onReviewOpened", "callback onPostedTwitter", "callback onPostedFacebook", "start-floor 1",
             "start-floor 31", "set-player currentStage 7", "set-player gold -5", "dump player", "dump stage",
             "dump scene", "dump overlay", "mark", "expect scene Title", "expect scene Stage 3", "expect active",
             "expect waiting", "expect flag 0", "expect no-flag 31", "expect player createdAt 2024/05/01",
             "expect item 3", "expect no-item 3", "expect hero 4 8", "expect hero 4 8 2", "expect object 2 4 1",
             "expect no-object 2", "expect frame 1 2", "expect overlay Message", "expect overlay Shop 2",
             "expect no-overlay", "expect achievement clear5", "expect no-achievement secret4",
             "expect sound se_message.mp3", "expect bgm bgm_title.mp3", "expect message 0", "expect http /install?",
             "expect plugin AdsIcon showAds", "screenshot title-1", "quit", "# nothing", ""})
        EXPECT_EQ(ScriptRunner::check(line), "") << line;
}

// Only some text is demanded here, not its wording. A wrong argument count, an unknown name after
// a known command and a value out of range all have to be found by the check alone, before a scene
// exists. Screenshot names with a slash or a leading dot are refused. At 60 frames a second,
// 71582789 seconds would be 4294967340 frames, more than 32 bits hold, and 1e39 is beyond the
// largest float.
TEST(ScriptRunner, RejectsMalformedLinesBeforeTheyRun)
{
    for (const char* line : {
             "jump", "advance", "advance -1", "advance soon", "settle 1 2", "wait-for", "wait-for scene name",
             "wait-for scene =Title", "wait-for scene within", "wait-for scene within x", "tap 1", "tap 1 2 3",
             "tap-cell 10 0", "tap-cell 0 11", "tap-cell -1 0", "tap-object x", "tap-picture", "tap-text",
             "press 1 2", "press-together 1", "key home", "background now", "callback onRemoteAdExists a b",
             "callback onPostedTwitter x", "callback onSomething", "start-floor 0", "start-floor 32",
             "set-player name x", "set-player gold lots", "set-player createdAt 1", "dump", "dump hero", "expect",
             "expect nothing", "expect scene", "expect scene Stage one", "expect flag 32", "expect flag -1",
             "expect player level 3", "expect hero 4", "expect overlay Wait", "expect overlay Message x",
             "expect plugin AdsIcon", "screenshot", "screenshot ../escape", "screenshot a/b", "screenshot .hidden",
             "screenshot two words", "quit now", "tap-text \"open",
             // Times, counts and points beyond what a frame count, an int or a float can hold.
             "advance 71582789", "advance 1e308", "advance 3600.5", "settle 1e308", "wait-for scene within 1e308",
             "tap-through 1e300", "tap-through 2.5", "tap-through -1", "tap-through 1001", "tap 1e300 5", "touch-down 5 1e39"})
        EXPECT_NE(ScriptRunner::check(line), "") << line;
}

TEST(RunnerOptions, ReadsEveryOption)
{
    // The parser takes the char** of main, hence the cast at the call. These are string literals,
    // so the parser must not write through the pointers.
    const char* argv[] = {"vortalis", "--headless", "--script", "-", "--assets", "/a", "--data-dir", "/d",
                          "--frame", "640x960", "--platform", "iphone", "--seed", "42", "--clock",
                          "2024-02-29T23:59:58", "--log-host", "127.0.0.1:8080", "--screenshots", "/s",
                          "--tz", "JST-9", "--events"};
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(RunnerOptions::parse(static_cast<int>(std::size(argv)), const_cast<char**>(argv), options, error)) << error;
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.assets, "/a");
    EXPECT_EQ(options.dataDir, "/d");
    EXPECT_EQ(options.frameWidth, 640);
    EXPECT_EQ(options.frameHeight, 960);
    EXPECT_EQ(options.platform, engine::Platform::IPHONE);
    EXPECT_EQ(options.seed, 42u);
    // Has to stop the test when no clock was read, because the lines below look inside it. A tm
    // counts years from 1900 and months from 0, so 2024 reads as 124 and February as 1; the 29th
    // exists because 2024 is a leap year.
    ASSERT_TRUE(options.clock);
    EXPECT_EQ(options.clock->tm_year, 124);
    EXPECT_EQ(options.clock->tm_mon, 1);
    EXPECT_EQ(options.clock->tm_mday, 29);
    EXPECT_EQ(options.clock->tm_sec, 58);
    EXPECT_EQ(options.logHost, "127.0.0.1:8080");
    EXPECT_EQ(options.screenshots, "/s");
    EXPECT_EQ(options.timeZone, "JST-9");
    EXPECT_TRUE(options.events);

    // A second, untouched object, so no value of the full command line above can pass for a
    // default.
    RunnerOptions defaults;
    const char* bare[] = {"vortalis", "--headless"};
    ASSERT_TRUE(RunnerOptions::parse(2, const_cast<char**>(bare), defaults, error));
    EXPECT_EQ(defaults.script, "");
    EXPECT_EQ(defaults.frameWidth, 640);
    EXPECT_EQ(defaults.frameHeight, 1136);
    EXPECT_EQ(defaults.platform, engine::Platform::ANDROID);
    EXPECT_EQ(defaults.seed, 1u);
    // Clock and log host have no default value: they stay unset, which a caller can tell from any
    // value given.
    EXPECT_FALSE(defaults.clock);
    EXPECT_FALSE(defaults.logHost);
    EXPECT_EQ(defaults.timeZone, "UTC");
    EXPECT_FALSE(defaults.events);
}

TEST(RunnerOptions, RejectsMalformedOptions)
{
    // The bad values sit close to good ones. 4294967296 is one more than a 32-bit seed can hold,
    // and 2023 has no 29 February. The clock fields with a sign or a blank, such as -1, +1 and "
    // 1", are what a lenient integer reader would let through, so the fields must be digits only.
    const std::vector<std::vector<const char*>> cases = {
        {"--script"},
        {"--frame", "640"},
        {"--frame", "640x"},
        {"--frame", "8x8"},
        {"--frame", "640x1136x2"},
        {"--platform", "windows"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--clock", "2024-05-01 10:00:00"},
        {"--clock", "2023-02-29T10:00:00"},
        {"--clock", "2024-13-01T10:00:00"},
        {"--clock", "2024-05-01T24:00:00"},
        {"--clock", "2024-05-01T10:00:-1"},
        {"--clock", "2024-05-01T-1:00:00"},
        {"--clock", "2024-05-01T10:+1:00"},
        {"--clock", "2024-05- 1T10:00:00"},
        {"--clock", "1969-12-31T23:59:59"},
        {"--clock", "+999-05-01T10:00:00"},
        {"--tz", ""},
        {"--tz", "Nowhere/Atlantis"},
        {"--tz", "../../../etc/passwd"},
        {"--tz", "/etc/localtime"},
        {"--tz", "XYZ-9\n"},
        {"--log-host", ""},
        {"--log-host", "evil.example/path?x="},
        {"--log-host", "user@host"},
        {"--log-host", "host name"},
        {"--zoom", "2"},
        {"stray"},
    };
    for (const auto& args : cases) {
        // The same two leading words that parse without error in the test above, so a refusal
        // comes from the words added here.
        std::vector<const char*> argv = {"vortalis", "--headless"};
        argv.insert(argv.end(), args.begin(), args.end());
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(RunnerOptions::parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), options, error))
            << args.front() << (args.size() > 1 ? std::string(" ") + args[1] : "");
        // A refusal without a message would leave the user with no reason, so the text is part of
        // the contract.
        EXPECT_FALSE(error.empty());
    }
}

// The commands that get a hint are one edit away from a real one: k for c, a lost t, a lost
// hyphen, a capital letter, j for d. Command names are therefore case-sensitive, and a word that
// resembles no command gets the plain message without a guess.
TEST(ScriptRunner, NamesTheCommandAMistypedOneMeant)
{
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"tap-objekt 3", "unknown command tap-objekt, did you mean tap-object?"},
        {"setle", "unknown command setle, did you mean settle?"},
        {"waitfor scene", "unknown command waitfor, did you mean wait-for?"},
        {"Expect scene Title", "unknown command Expect, did you mean expect?"},
        {"jump", "unknown command jump, did you mean dump?"},
        {"fly", "unknown command fly"},
        {"teleport 3 4", "unknown command teleport"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptRunner::check(c.line), c.problem) << c.line;
}
