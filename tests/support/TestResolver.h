#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Stands in for the system's host-name resolver in the whole test program, so
// that no look-up leaves the machine: a name resolves only when the running
// test added it; every other look-up fails. The table, the holds and the
// record of look-ups are cleared after each test.
class TestResolver {
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    // `name` resolves to `dotted` (an IPv4 address in dotted form).
    static void add(const std::string& name, const std::string& dotted);
    // Look-ups of `name` wait inside the resolver until release() (bounded).
    static void hold(const std::string& name);
    static void release();
    // True once a look-up waits on a hold.
    static bool waitUntilHeld(int timeoutMs = kDefaultTimeoutMs);
    // Every name asked for, in order.
    static std::vector<std::string> lookups();
    static void reset();
};

}  // namespace testsupport
