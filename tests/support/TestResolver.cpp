/*
 * Answers host look-ups from a table that the running test fills, in place of the real resolver.
 * Look-ups may come from other threads, so one mutex guards the table and one condition variable
 * serves both directions: a held look-up announces that it waits, and release() wakes it. A test
 * calls hold() before it starts the look-up, then waitUntilHeld(), then release().
 */
#include "support/TestResolver.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "Net/CInetAddress.h"

namespace testsupport {
namespace {

struct Table {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, in_addr> names;
    std::string held;
    bool released = false;
    int waiting = 0;
    std::vector<std::string> lookups;
};

// Allocated once and not destroyed, so a thread still looking up a name at exit finds it valid.
Table& table() {
    static Table* instance = new Table();
    return *instance;
}

bool lookUp(const std::string& host, in_addr& address) {
    Table& t = table();
    std::unique_lock<std::mutex> lock(t.mutex);
    t.lookups.push_back(host);
    if (!t.held.empty() && host == t.held && !t.released) {
        ++t.waiting;
        t.changed.notify_all();
        // Waiting gives up the mutex, so release() can take it. After 10000 ms the look-up goes on
        // as if released, so a forgotten release() cannot hang the run.
        t.changed.wait_for(lock, std::chrono::milliseconds(TestResolver::kDefaultTimeoutMs),
                           [&] { return t.released; });
        --t.waiting;
    }
    auto found = t.names.find(host);
    if (found == t.names.end()) return false;
    address = found->second;
    return true;
}

class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { TestResolver::reset(); }
};

// In place before main() runs, so before any test.
[[maybe_unused]] const bool g_installed = [] {
    CInetAddress::setResolver(&lookUp);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest());
    return true;
}();

}  // namespace

void TestResolver::add(const std::string& name, const std::string& dotted) {
    in_addr address = {};
    // Text that is not an IPv4 address fails the test and returns before the table changes.
    ASSERT_EQ(inet_pton(AF_INET, dotted.c_str(), &address), 1) << dotted;
    std::lock_guard<std::mutex> lock(table().mutex);
    table().names[name] = address;
}

// One name is held at a time; a second call replaces the first.
void TestResolver::hold(const std::string& name) {
    std::lock_guard<std::mutex> lock(table().mutex);
    table().held = name;
    table().released = false;
}

void TestResolver::release() {
    {
        std::lock_guard<std::mutex> lock(table().mutex);
        table().released = true;
    }
    table().changed.notify_all();
}

bool TestResolver::waitUntilHeld(int timeoutMs) {
    Table& t = table();
    std::unique_lock<std::mutex> lock(t.mutex);
    return t.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return t.waiting > 0; });
}

std::vector<std::string> TestResolver::lookups() {
    std::lock_guard<std::mutex> lock(table().mutex);
    return table().lookups;
}

void TestResolver::reset() {
    // Lets a waiting look-up go before the table is emptied; it must come before the lock, because
    // release() takes the same mutex.
    release();
    std::lock_guard<std::mutex> lock(table().mutex);
    table().names.clear();
    table().held.clear();
    table().lookups.clear();
}

}  // namespace testsupport
