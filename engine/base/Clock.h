#pragma once

#include <cstdint>
#include <ctime>

namespace eng {

// Wall clock that tests can fix and step. Safe from any thread.
class Clock {
public:
    static double seconds();
    static int64_t microseconds();
    // Fixes the clock at the given time (microseconds since the epoch).
    static void setTestTime(int64_t microseconds);
    // Steps the test clock; when no test time is set, fixes it at the current
    // wall time plus the step.
    static void advance(double seconds);
    static void useSystemTime();
    static bool isTestTime();
    static std::tm localTime(std::time_t time);
    static std::time_t makeTime(std::tm time);
};

// One seeded random source, reproducible for a seed on every platform.
class Random {
public:
    static void seed(uint32_t value);
    static uint32_t next();
    // Uniform in [lo, hi]; lo (with a log line) when hi < lo.
    static int range(int lo, int hi);
    // Uniform in [0, 1).
    static float float01();
};

}  // namespace eng
