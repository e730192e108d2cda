/*
 * Supplies the time and the random numbers. seconds() builds on microseconds(), which reads the
 * system clock or, once setTestTime() or advance() has run, a stored value that stands still until
 * changed. range() and float01() both draw through next(), so they advance one shared,
 * mutex-guarded sequence.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

#include "engine/base/Log.h"

namespace eng {

namespace {

std::atomic<bool> testTimeSet{false};
std::atomic<int64_t> testMicroseconds{0};

int64_t wallMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::mutex& randomMutex() {
    static std::mutex mutex;
    return mutex;
}

std::mt19937& engine() {
    static std::mt19937 generator(5489u);
    return generator;
}

}  // namespace

double Clock::seconds() {
    return static_cast<double>(microseconds()) / 1e6;
}

int64_t Clock::microseconds() {
    return testTimeSet.load() ? testMicroseconds.load() : wallMicroseconds();
}

void Clock::setTestTime(int64_t microseconds) {
    // The value goes in before the flag, so a thread that sees the flag set also finds the new
    // time.
    testMicroseconds.store(microseconds);
    testTimeSet.store(true);
}

void Clock::advance(double seconds) {
    // Rounds to the nearest microsecond, so 0.25 s adds 250000; a negative step moves the clock
    // back.
    int64_t step = static_cast<int64_t>(std::llround(seconds * 1e6));
    if (!testTimeSet.load()) setTestTime(wallMicroseconds());
    testMicroseconds.fetch_add(step);
}

void Clock::useSystemTime() {
    testTimeSet.store(false);
}

bool Clock::isTestTime() {
    return testTimeSet.load();
}

std::tm Clock::localTime(std::time_t time) {
    std::tm result{};
    if (!localtime_r(&time, &result))
        log("Clock::localTime: time %lld cannot be converted", static_cast<long long>(time));
    return result;
}

std::time_t Clock::makeTime(std::tm time) {
    return std::mktime(&time);
}

void Random::seed(uint32_t value) {
    std::lock_guard<std::mutex> lock(randomMutex());
    engine().seed(value);
}

uint32_t Random::next() {
    std::lock_guard<std::mutex> lock(randomMutex());
    return static_cast<uint32_t>(engine()());
}

int Random::range(int lo, int hi) {
    if (hi < lo) {
        log("Random::range: empty range [%d, %d]", lo, hi);
        return lo;
    }
    // Rejection sampling keeps the result uniform and independent of the
    // standard library's distributions, which differ between platforms.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Largest multiple of span within 2^32. For [1, 10] span is 10 and limit 4294967290, so the
    // top six values are drawn again.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t value = next();
    while (value >= limit)
        value = next();
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(value % span));
}

float Random::float01() {
    // A float holds 24 bits exactly, so the largest result, 16777215/16777216, stays below 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
