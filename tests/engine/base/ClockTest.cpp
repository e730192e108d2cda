#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

using eng::Clock;
using eng::Random;

int64_t wallMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class EngineClock : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::useSystemTime();
        Random::seed(5489u);
    }
};

TEST_F(EngineClock, TestTimeIsFixedAndSteppedExactly) {
    Clock::setTestTime(1'000'000'000'000'000LL);
    EXPECT_TRUE(Clock::isTestTime());
    for (int i = 0; i < 600; ++i)
        Clock::advance(1.0 / 60);                               // ten seconds of frames
    EXPECT_EQ(Clock::microseconds(), 1'000'000'010'000'200LL);  // each 1/60 s rounds to 16667 us
    EXPECT_DOUBLE_EQ(Clock::seconds(), 1'000'000'010.0002);

    // Back on the wall clock, a step fixes the clock at the wall time plus the
    // step: within the wall times read around the call, however slow the run.
    Clock::useSystemTime();
    EXPECT_FALSE(Clock::isTestTime());
    const int64_t hour = 3600LL * 1'000'000;
    const int64_t before = wallMicroseconds();
    Clock::advance(3600);
    const int64_t after = wallMicroseconds();
    EXPECT_TRUE(Clock::isTestTime());
    const int64_t fixed = Clock::microseconds();
    EXPECT_GE(fixed, before + hour);
    EXPECT_LE(fixed, after + hour);
    // From there only steps move it.
    Clock::advance(0.25);
    EXPECT_EQ(Clock::microseconds(), fixed + 250'000);
}

TEST_F(EngineClock, LocalTimeAndMakeTimeAreInverse) {
    for (std::time_t t : {std::time_t(0), std::time_t(1'364'774'400), std::time_t(2'000'000'000)}) {
        std::tm local = Clock::localTime(t);
        EXPECT_EQ(Clock::makeTime(local), t);
    }
    // mktime normalises out-of-range fields: day 32 of January is 1 February.
    std::tm date{};
    date.tm_year = 2013 - 1900;
    date.tm_mon = 0;
    date.tm_mday = 32;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    std::tm normal = Clock::localTime(Clock::makeTime(date));
    EXPECT_EQ(normal.tm_mon, 1);
    EXPECT_EQ(normal.tm_mday, 1);
}

TEST_F(EngineClock, RandomIsReproducibleAndStaysInRange) {
    Random::seed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::next());
    Random::seed(42);
    for (uint32_t value : first)
        EXPECT_EQ(Random::next(), value);
    // The mt19937 reference: the 10000th output for the default seed.
    Random::seed(5489u);
    uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = Random::next();
    EXPECT_EQ(value, 4123659995u);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = Random::range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 3);
        seen.insert(r);
        float f = Random::float01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 6u);  // both ends are reachable
    EXPECT_EQ(Random::range(7, 7), 7);
    for (int i = 0; i < 100; ++i)
        Random::range(INT_MIN, INT_MAX);  // full span must not overflow

    eng::LogCapture capture;
    EXPECT_EQ(Random::range(5, 4), 5);
    EXPECT_EQ(capture.count(), 1u);
}

}  // namespace
