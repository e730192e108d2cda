#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureGameServer.h"

namespace testsupport {

// The server played its whole script and met nothing unexpected. Every test that scripts a server ends
// with it.
inline void expectScriptPlayed(const FixtureGameServer& server) {
    EXPECT_TRUE(server.waitForScript()) << "the script did not end";
    EXPECT_EQ(server.failures(), std::vector<std::string>{});
}

}  // namespace testsupport
