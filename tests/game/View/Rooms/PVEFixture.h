#pragma once

#include <string>

#include "game/Command/Rooms/ZoneFixture.h"

class HPVERoomLayer;
class HPVEZoneLayer;
namespace mvc {
class Mediator;
}  // namespace mvc

namespace pvetest {

using zonetest::MessageBuilder;
using zonetest::Names;

// Dungeons of the tests, in list order: 3 Old Mill (free), 5 Crypt (VIP), 7 Goblin Caves (charged, five
// difficulties), 9 Frost Keep (shown only during its activity), 12 Empty Halls (no difficulties),
// 20 Dragon Spire (entry level 20).
std::string dungeonRows();
// The trigger of a scene's one path point.
int finishTrigger(int scene);

// The zone fixture with the team-dungeon list and room registered as at start-up, the dungeons above, a
// hero of level 18 with 5 energy.
class PVEFixture : public zonetest::ZoneFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string sql() const override { return dungeonRows(); }

    // Enters zone kind 2 through the server's reply; the enter-zone request is taken from sent().
    void enterZone();
    HPVEZoneLayer* zoneLayer() const;
    HPVERoomLayer* roomLayer() const;
    static mvc::Mediator* roomMediatorOf();
    // The room-joined reply of a dungeon room with the player as master.
    void joinRoom(uint16_t roomId, int dungeon, uint8_t level = 0, int finish = 0);
    // The room information reply (14,7) of a room.
    void roomHeader(uint16_t roomId, int dungeon, uint8_t level = 0);
    // The room context of the current room.
    void roomContext(int level = 0);
    // The hero's packed challenge counters (used today, bought today).
    void challenges(int used, int bought = 0);
    // The timed activities of the given templates are running.
    void runActivities(const std::vector<int>& templets);
    // Taps the centre of a node.
    void tapCentre(eng::Node* node);
    // Taps the current page of the dungeon list; the list reports a single tap once no second one
    // followed.
    void tapPage();

    static std::string roomName();
    static MessageBuilder roomStart(int value) { return MessageBuilder::message(5, 5).u16(4380).u8(value); }
    static MessageBuilder assist(int operation) {
        return MessageBuilder::message(14, 19).u16(2).u16(operation);
    }
};

}  // namespace pvetest
