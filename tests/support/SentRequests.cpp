/*
 * Reads what a client sent to a fixture server in turns, with the caller's seen index marking
 * where the next read starts. connect() sets the starting index, since() takes whatever has
 * arrived after it, and beforeMarker() sends a known request and collects the frames ahead of it.
 * nothingBeforeMarker() turns that into a test assertion. Waits are measured against a steady
 * clock, so changes to the system time do not stretch or cut them.
 */
#include "support/SentRequests.h"

#include <algorithm>
#include <chrono>

#include "Game/Config/Settings/HConfig.h"
#include "Net/HSocketProxy.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"

namespace testsupport {

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // Unsigned, because a negative char would index outside the digits table. Byte 0x4f gives
    // digits[4] and digits[15], "4f".
    for (unsigned char c : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

namespace sent {

namespace {

constexpr int kMarkerAward = -77;

using Clock = std::chrono::steady_clock;

Clock::time_point deadlineAfter(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Never negative: a deadline that has passed gives 0. Fractions of a millisecond are dropped.
int msUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// Has to match byte for byte what sendMarker() puts on the wire, since beforeMarker() finds it by
// comparing whole frames.
std::string marker() { return MessageBuilder::message(5, 5).u16(4399).i32(kMarkerAward).bytes(); }

void sendMarker(HSocketProxy* proxy) { proxy->sendTakeCardAward(kMarkerAward); }

std::vector<std::string> since(const FixtureGameServer& server, std::size_t& seen, std::size_t count,
                               double seconds) {
    // The wait's result is not checked: after a timeout the frames that did arrive are still
    // returned. When there are none, seen stays put.
    server.waitForFrames(seen + count, msUntil(deadlineAfter(seconds)));
    const std::vector<std::string> frames = server.frames();
    if (frames.size() <= seen) return {};
    std::vector<std::string> fresh(frames.begin() + static_cast<long>(seen), frames.end());
    seen = frames.size();
    return fresh;
}

std::vector<std::string> beforeMarker(HSocketProxy* proxy, const FixtureGameServer& server, std::size_t& seen,
                                      double seconds) {
    const std::string expected = marker();
    sendMarker(proxy);
    const Clock::time_point deadline = deadlineAfter(seconds);
    std::vector<std::string> frames = server.frames();
    // Each round waits for one frame more than the last, until the marker is among them.
    for (std::size_t looked = seen;;) {
        // Starts at looked rather than seen, so frames already searched in an earlier round are
        // not compared again.
        const auto at = std::find(frames.begin() + static_cast<long>(std::min(looked, frames.size())), frames.end(),
                                  expected);
        if (at != frames.end()) {
            std::vector<std::string> before(frames.begin() + static_cast<long>(std::min(seen, frames.size())), at);
            // With seen at 2 and the marker at index 4, frames 2 and 3 are returned and seen
            // becomes 5. Frames after the marker stay unread for the next call.
            seen = static_cast<std::size_t>(at - frames.begin()) + 1;
            return before;
        }
        looked = frames.size();
        // Checked after the search, so frames brought in by the last wait are still looked at
        // before giving up.
        if (Clock::now() >= deadline) break;
        server.waitForFrames(frames.size() + 1, msUntil(deadline));
        frames = server.frames();
    }
    ADD_FAILURE() << "the marker request did not reach the server within " << seconds << " s";
    // Without a marker, all unread frames are handed back and count as read.
    std::vector<std::string> before(frames.begin() + static_cast<long>(std::min(seen, frames.size())), frames.end());
    seen = frames.size();
    return before;
}

::testing::AssertionResult nothingBeforeMarker(HSocketProxy* proxy, const FixtureGameServer& server,
                                               std::size_t& seen, double seconds) {
    const std::vector<std::string> before = beforeMarker(proxy, server, seen, seconds);
    if (before.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << before.size() << " request(s) before the marker:";
    for (const std::string& frame : before) result << "\n  " << hex(frame);
    return result;
}

bool connect(HSocketProxy* proxy, FixtureGameServer& server, std::size_t& seen, const std::function<void()>& step,
             double seconds) {
    server.start();
    // The port is read after start(), and the settings are filled in before connect() is called on
    // the proxy.
    HConfig::getInstance()->SetServerIP("127.0.0.1", server.port());
    proxy->setLoginTimeout(1.0e6f);
    proxy->connect();
    const bool connected = pumpUntil(step, [&server] { return server.frameCount() >= 1; }, seconds);
    // Set even when the wait timed out, so seen matches the server's count either way.
    seen = server.frameCount();
    return connected;
}

bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds) {
    // Steps of 1 ms each: the step count is the bound in milliseconds.
    return testsupport::pumpUntil(step, done, static_cast<int>(seconds * 1000.0), 1);
}

}  // namespace sent
}  // namespace testsupport
