#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Hall/HSceneMgrCommand.h"
#include "game/CommonUI/ScreenFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/NotificationRecorder.h"
#include "support/TestGameApp.h"

class HSocketProxy;

namespace campaign {

using testsupport::MessageBuilder;

// Rows of a chapter: the scene (entry levels), its map node and its path points; a trigger row.
std::string sceneRows(int scene, int minLevel = 1, int maxLevel = 99, const std::string& name = "");
std::string pointRow(int point, int scene, int backgroundText = 0, int card = 0, int tipText = 0);
std::string triggerRow(int id, int type, const std::string& des, int repeat = 0, int exp = 0, int silver = 0,
                       int cardPrize = 0);

// The screen fixture with the campaign around it: a data centre over the shipped tables with `sql()` on
// top, a zeroed hero, a socket proxy connected to the fixture game server, the deck proxy, the scene
// command bound to its four names, and a recorder of the campaign's notifications.
class CampaignFixture : public commonui::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows added over the shipped tables.
    virtual std::string sql() const { return std::string(); }
    // Steps the server plays once the client is connected.
    virtual void script(testsupport::FixtureGameServer& server) { (void)server; }

    // The messages the client sent since the last call, waiting for at least `count`.
    std::vector<std::string> sent(std::size_t count = 0);
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent();
    // Hands a server message (ids and body, no length prefix) to the socket proxy.
    void recv(const std::string& message);
    void recv(const MessageBuilder& message) { recv(message.bytes()); }
    static MessageBuilder scene(uint16_t sub) { return MessageBuilder::message(15, sub); }
    void send(const std::string& name, eng::Ref* body = nullptr);
    void sendInt(const std::string& name, int value);
    // A picture of the size and colour in the search path (the rest draw as the placeholder).
    void picture(const std::string& name, int width, int height, uint32_t rgb = 0x3c465a);
    testsupport::NotificationRecorder& heard() { return *heard_; }
    std::vector<std::string> heardNames() const { return heard_->names(); }
    std::vector<std::string> toasts() const;
    void tapNode(eng::Node* node);
    // Empties the hero's owned cards and decks.
    static void clearCards();

    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    testsupport::FixtureGameServer server_;
    HSocketProxy* proxy_ = nullptr;
    HSceneMgrCommand command_;
    std::unique_ptr<testsupport::NotificationRecorder> heard_;
    std::size_t seen_ = 0;
};

}  // namespace campaign
