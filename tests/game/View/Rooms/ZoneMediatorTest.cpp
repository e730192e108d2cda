/*
 * Sends zone notifications through the facade to a mediator that logs its callbacks and compares
 * the whole log, so a missing, extra or reordered call fails. Leaving the zone is checked the
 * other way round, by listening for what Exit() sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"
#include "game/View/Rooms/RoomScreenFixture.h"

using roomtest::Lines;

namespace {

class RecordingZoneMediator : public HAbstractZoneMediator {
public:
    // The three room hooks log only so that a call to one would show up; the test expects none.
    void onAddRoom(Room*) override { calls.push_back("onAddRoom"); }
    void onModifyRoom(Room*) override { calls.push_back("onModifyRoom"); }
    void onRemoveRoom(Room*) override { calls.push_back("onRemoveRoom"); }
    void onUpdateEnergy(int current, int daily) override {
        calls.push_back("onUpdateEnergy " + std::to_string(current) + " " + std::to_string(daily));
    }
    void onWorldBossUpdateHarm() override { calls.push_back("onWorldBossUpdateHarm"); }
    void onWorldBossUpdateRankList() override { calls.push_back("onWorldBossUpdateRankList"); }
    Lines calls;
};

class GameZoneMediatorBase : public roomtest::RoomScreenTest {};

TEST_F(GameZoneMediatorBase, HandlesEnergyAndWorldBossAndLeavesRoomNotesToTheKinds) {
    auto* mediator = new RecordingZoneMediator();
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->registerMediator(mediator);
    eng::Dictionary* energy = eng::Dictionary::create();
    energy->setObject(eng::Integer::create(12), "CurrentEnergy");
    energy->setObject(eng::Integer::create(40), "DayEnergy");
    Room* room = PVPRoom::initWithRoomID(1);
    facade->sendNotification("Notify_ShowEnergySmallView", energy);
    // Without a body there are no energy values to pass on, so the expected log holds just the one
    // onUpdateEnergy from the send before.
    facade->sendNotification("Notify_ShowEnergySmallView");
    facade->sendNotification("WORLDBOSS_UPDATE_HARM");
    facade->sendNotification("WORLDBOSS_UPDATE_RankList");
    for (const char* name : {"ADD_ROOM_E", "MODIFY_ROOM_E", "REMOVE_ROOM_E"})
        facade->sendNotification(name, room);
    // 12 comes from "CurrentEnergy" and 40 from "DayEnergy"; swapped keys would log "40 12" and
    // fail.
    EXPECT_EQ((Lines{"onUpdateEnergy 12 40", "onWorldBossUpdateHarm", "onWorldBossUpdateRankList"}),
              mediator->calls);

    // The watch has to start before Exit(), since it records nothing sent earlier.
    roomtest::NoteLog* notes = watch({"REQ_LEAVE_ZONE"});
    mediator->Exit();
    EXPECT_EQ(Lines{"REQ_LEAVE_ZONE"}, notes->take());
}

}  // namespace
