#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class HSocketProxy;

namespace testsupport {

class FixtureGameServer;

// Bytes as lower-case hexadecimal pairs separated by spaces.
std::string hex(const std::string& bytes);

// The requests a client sent to a fixture server, read in turns: `seen` counts the frames already read.
// Requests leave through the socket's worker thread, so that nothing was sent is known only once a
// marker request, sent afterwards through the same socket, arrived as the next frame.
namespace sent {

constexpr double kWaitSeconds = 10.0;

// The marker: a card-award request for award -77, which nothing in the game sends.
std::string marker();
void sendMarker(HSocketProxy* proxy);

// The frames after `seen`, once at least `count` more arrived or `seconds` of real time passed;
// `seen` moves past them.
std::vector<std::string> since(const FixtureGameServer& server, std::size_t& seen, std::size_t count = 0,
                               double seconds = kWaitSeconds);

// Sends the marker and returns the frames that came before it; `seen` moves past the marker. A marker
// that has not arrived within `seconds` of real time is a failure of the test.
std::vector<std::string> beforeMarker(HSocketProxy* proxy, const FixtureGameServer& server, std::size_t& seen,
                                      double seconds = kWaitSeconds);

// Success when the marker is the next frame the server sees; otherwise the frames before it, in hex.
::testing::AssertionResult nothingBeforeMarker(HSocketProxy* proxy, const FixtureGameServer& server,
                                               std::size_t& seen, double seconds = kWaitSeconds);

// Starts `server`, points the settings at it and connects `proxy` with a log-in timeout no test reaches;
// true once the client's first frame arrived, stepping with `step` for up to `seconds` of real time. `seen`
// moves past the frames the server has by then.
bool connect(HSocketProxy* proxy, FixtureGameServer& server, std::size_t& seen, const std::function<void()>& step,
             double seconds = kWaitSeconds);

// Calls `step` (a pump of the game loop, a frame) until `done` holds or `seconds` of real time passed,
// with a short sleep between calls. True when `done` held.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done, double seconds = kWaitSeconds);

}  // namespace sent
}  // namespace testsupport
