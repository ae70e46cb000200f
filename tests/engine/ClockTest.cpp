#include "engine/Clock.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <ctime>
#include <vector>

using engine::Clock;
using engine::Random;

namespace {

// Runs the test in a fixed time zone and puts the clock back on real time afterwards.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        savedTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        Clock::getInstance().setReal();
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

constexpr std::time_t kJan31_2014_0905 = 1391159100; // 2014-01-31 09:05:00 UTC

} // namespace

TEST_F(ClockTest, RealByDefault)
{
    Clock& clock = Clock::getInstance();
    EXPECT_FALSE(clock.isSimulated());
    std::time_t before = std::time(nullptr);
    std::time_t now = clock.now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
    clock.advance(3600); // no effect on the real clock
    EXPECT_LE(clock.now(), std::time(nullptr));
}

TEST_F(ClockTest, SimulatedClockMovesOnlyWhenAdvanced)
{
    Clock& clock = Clock::getInstance();
    clock.setSimulated(kJan31_2014_0905);
    EXPECT_TRUE(clock.isSimulated());
    EXPECT_EQ(clock.now(), kJan31_2014_0905);

    std::tm local = clock.localNow();
    EXPECT_EQ(local.tm_year + 1900, 2014);
    EXPECT_EQ(local.tm_mon + 1, 1);
    EXPECT_EQ(local.tm_mday, 31);
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(local.tm_min, 5);

    // Sixty frames of 1/60 s make exactly one second, not 0.999….
    for (int i = 0; i < 59; ++i)
        clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now(), kJan31_2014_0905);
    EXPECT_NEAR(clock.nowSeconds(), kJan31_2014_0905 + 59.0 / 60.0, 1e-6); // sub-second part kept
    clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now(), kJan31_2014_0905 + 1);

    clock.advance(-100); // never backwards
    EXPECT_EQ(clock.now(), kJan31_2014_0905 + 1);

    clock.advance(15 * 3600.0); // past midnight: the calendar date moves on
    std::tm next = clock.localNow();
    EXPECT_EQ(next.tm_mon + 1, 2);
    EXPECT_EQ(next.tm_mday, 1);
    EXPECT_EQ(next.tm_hour, 0);

    clock.setSimulated(kJan31_2014_0905); // restarting resets the elapsed time
    EXPECT_EQ(clock.now(), kJan31_2014_0905);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesStayInside)
{
    Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::next());
    Random::seed(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::next(), first[i]);

    // The generator is the C library's, so code calling rand() directly shares the sequence.
    Random::seed(7);
    int fromEngine = Random::next();
    std::srand(7);
    EXPECT_EQ(std::rand(), fromEngine);

    for (int i = 0; i < 1000; ++i) {
        int r = Random::range(7);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 7);
    }
    EXPECT_EQ(Random::range(0), 0);
    EXPECT_EQ(Random::range(-5), 0);
    EXPECT_EQ(Random::max(), RAND_MAX);
}
