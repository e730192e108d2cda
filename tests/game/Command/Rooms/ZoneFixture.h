#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/NotificationRecorder.h"

class HAbstractZoneProxy;
class HRoomProxy;
class Room;

namespace zonetest {

using Names = std::vector<std::string>;
using testsupport::MessageBuilder;

// The campaign fixture logged in at the fixture game server (one character), with the zone command bound
// to its nine names (one instance each, as at start-up), the thing table and its context command, a
// default deck, and a recorder of the zone and room notifications.
class ZoneFixture : public campaign::CampaignFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void script(testsupport::FixtureGameServer& server) override;

    static MessageBuilder zone(uint16_t sub) { return MessageBuilder::message(14, sub); }
    // A room header: name, password flag, capacity flag, players, state (the kind's fields follow).
    static MessageBuilder& header(MessageBuilder& message, const std::string& name, uint8_t capacity,
                                  uint8_t players = 1, uint8_t state = 0);
    void sendPointer(const std::string& name, int value);
    // The zone and room notifications since the last clear, in order.
    Names zoneNotes() const { return notes_->names(); }
    void clearNotes() { notes_->clear(); }
    testsupport::NotificationRecorder& notes() { return *notes_; }

    HAbstractZoneProxy* zoneProxy() const;
    HRoomProxy* roomProxy() const;
    // The hero is in a room of the zone: a room proxy for the room is registered, as a room join does.
    HRoomProxy* enterRoom(Room* room);
    // The seats of the current room: each UID, "-" for an empty seat.
    std::string seats() const;
    int joinType() const;
    // The default deck the enter-zone request needs.
    void giveDefaultDeck();

    std::vector<std::unique_ptr<HZoneMgrCommand>> commands_;
    HMainContextCommand contextCommand_;
    std::unique_ptr<testsupport::NotificationRecorder> notes_;
};

// The notifications the zone command, the zone proxies and the room proxy send with an engine object or
// no body (the seat notifications point to an int).
const Names& zoneNoteNames();

}  // namespace zonetest
