#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/View/Hall/HallFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"

class CContainerMgr;
class GuildCommand;
class GuildProxy;
class HGuildHallLayer;
class HSocketProxy;

namespace guildtest {

// The hall fixture plus the guild feature as start-up wires it: the guild proxy, the guild command for
// "CLAN_MSG" and the requests, the guild hall window with its mediator, and a socket proxy connected to the
// fixture game server (started by connect with the test's script). The hero "Kai" (actor id 900, level 20,
// 6000 silver) has a clan part and no guild. Static texts are "T<id>" unless listed in the source; localized
// keys are their key with a leading '#'. Toasts are recorded.
class GuildScreenFixture : public HallFixture {
protected:
    static constexpr int kHeroId = 900;

    GuildScreenFixture();
    ~GuildScreenFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A guild message as the server sends it: (5, 18), the operation, the fields.
    static testsupport::MessageBuilder clan(uint8_t operation);
    // Starts the server with the script (after the client's first frame) and connects to it.
    using Script = std::function<void(testsupport::FixtureGameServer&)>;
    void connect(const Script& script = nullptr);
    // Steps frames until `done` holds, at most 10 s of real time.
    bool waitFor(const std::function<bool()>& done);

    // Sends the marker request, which a script can wait for before its next replies.
    void trigger();
    // Steps frames until the server has played its whole script; its failures are the test's.
    void finishScript();

    void openHall();
    // Taps the centre of a node on screen and steps a frame.
    void tapOn(const eng::Node* node);
    // The requests that arrived before a marker request, byte for byte (without the frame length).
    std::vector<std::string> sentUpToMarker();
    ::testing::AssertionResult nothingSent();

    // Request bytes as the server sees them.
    static std::string searchRequest(int page, const std::string& guild = "",
                                     const std::string& chairman = "");

    void setLevelRecord(int level);
    void joinGuild(const std::string& name);

    std::vector<std::string> toasts;
    HGuildHallLayer* hall_ = nullptr;
    GuildProxy* guilds_ = nullptr;
    HSocketProxy* socket_ = nullptr;
    testsupport::FixtureGameServer server_;

private:
    std::unique_ptr<testsupport::TestGameApp> app_;
    std::unique_ptr<CContainerMgr> containers_;
    GuildCommand* command_ = nullptr;
    std::size_t seen_ = 0;
};

}  // namespace guildtest
