#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

class ByteArray;

namespace eng {
class Array;
class String;
}  // namespace eng

// A room of a zone as the server describes it: the header (name, password flag, seats, state and the
// kind's values) whenever the room is created or changes, the context (master and play values) when the
// hero joins and while the hero is inside. Each zone kind has its own room class.
class Room : public eng::Ref {
public:
    static constexpr int kSeats = 8;
    static constexpr int kEmptySeat = -1;
    static constexpr std::uint32_t kNoMaster = 0xFFFFFFFFu;

    static Room* create();
    ~Room() override;

    // The header after the room id: char[32] name, byte password flag, byte capacity flag, byte number of
    // players, byte state, then the kind's fields. Missing bytes read as zeros.
    virtual void onUpdateRoomHeader(ByteArray* buffer);
    // The context of the kind; the base reads nothing.
    virtual void onUpdateRoomContext(ByteArray* buffer);

    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int value) { roomID_ = value; }
    virtual int getZoneID() const { return zoneID_; }
    virtual void setZoneID(int value) { zoneID_ = value; }
    // Seat mask: the number of seats is the number of bits set among bits 0..7.
    virtual int getCapacityFlag() const { return capacityFlag_; }
    virtual void setCapacityFlag(int value) { capacityFlag_ = value; }
    virtual int getActorNum() const { return actorNum_; }
    virtual void setActorNum(int value) { actorNum_ = value; }
    // 0 waiting; 1 and 2 matching.
    virtual int getState() const { return state_; }
    virtual void setState(int value) { state_ = value; }
    virtual std::uint32_t getMasterUID() const { return masterUID_; }
    virtual void setMasterUID(std::uint32_t value) { masterUID_ = value; }
    virtual bool getHaspassword() const { return haspassword_; }
    virtual void setHaspassword(bool value) { haspassword_ = value; }
    // The setters retain the new object and release the old one.
    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name);
    // Eight engine integers, one per seat: the UID seated there or -1.
    virtual eng::Array* getUserList() const { return userList_; }
    virtual void setUserList(eng::Array* users);

protected:
    Room();
    // The base part of the header.
    void readHeaderBase(ByteArray* buffer);

private:
    int roomID_ = 0;
    int zoneID_ = 0;
    int capacityFlag_ = 0;
    int actorNum_ = 0;
    int state_ = 0;
    std::uint32_t masterUID_ = kNoMaster;
    bool haspassword_ = false;
    eng::String* name_ = nullptr;
    eng::Array* userList_ = nullptr;
};

// A room of the player-against-player zone. Header: + byte Type; context: u32 master, byte Type2.
// Type 0 is an ordinary room; with capacity 3, Type2 1 is a 2v2 quick match and 2 a 2v2 friend room.
class PVPRoom : public Room {
public:
    static PVPRoom* create();
    static PVPRoom* initWithRoomID(int roomID);

    void onUpdateRoomHeader(ByteArray* buffer) override;
    void onUpdateRoomContext(ByteArray* buffer) override;

    virtual bool init();
    virtual int getType() const { return type_; }
    virtual void setType(int value) { type_ = value; }
    virtual int getType2() const { return type2_; }
    virtual void setType2(int value) { type2_ = value; }

protected:
    PVPRoom() = default;

private:
    int type_ = 0;
    int type2_ = 0;
};

// A room of the five-star contest zone. Header as PVPRoom; context: u32 master, then u32 each of next
// race time, wins, losses, round, activity id and group id.
class ActivityRoom : public PVPRoom {
public:
    static ActivityRoom* create();
    static ActivityRoom* initWithRoomID(int roomID);

    void onUpdateRoomContext(ByteArray* buffer) override;

    bool init() override;
    virtual int getNextRaceTime() const { return nextRaceTime_; }
    virtual void setNextRaceTime(int value) { nextRaceTime_ = value; }
    virtual int getWinNub() const { return winNub_; }
    virtual void setWinNub(int value) { winNub_ = value; }
    virtual int getLostNub() const { return lostNub_; }
    virtual void setLostNub(int value) { lostNub_ = value; }
    virtual int getRound() const { return round_; }
    virtual void setRound(int value) { round_ = value; }
    virtual int getActivityid() const { return activityid_; }
    virtual void setActivityid(int value) { activityid_ = value; }
    virtual int getGroupid() const { return groupid_; }
    virtual void setGroupid(int value) { groupid_ = value; }

protected:
    ActivityRoom() = default;

private:
    int nextRaceTime_ = 0;
    int winNub_ = 0;
    int lostNub_ = 0;
    int round_ = 0;
    int activityid_ = 0;
    int groupid_ = 0;
};

// A team-dungeon room. Header: + i32 dungeon id, byte difficulty index; context: u32 master, byte
// difficulty index, i32 finish trigger.
class PVERoom : public Room {
public:
    static PVERoom* create();
    static PVERoom* initWithRoomID(int roomID);

    void onUpdateRoomHeader(ByteArray* buffer) override;
    void onUpdateRoomContext(ByteArray* buffer) override;

    virtual bool init();
    // The dungeon's id in the static dungeon records.
    virtual int getSceneID() const { return sceneID_; }
    virtual void setSceneID(int value) { sceneID_ = value; }
    // Index into the dungeon's difficulty list.
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getFinishTriggerID() const { return finishTriggerID_; }
    virtual void setFinishTriggerID(int value) { finishTriggerID_ = value; }

    // 1 when the finish trigger of the chosen difficulty's scene is a type-2 trigger that does not
    // repeat, else 0. Clamps Level into the dungeon's difficulty list first.
    int getNextGuanKa();

protected:
    PVERoom() = default;

private:
    int sceneID_ = 0;
    int level_ = 0;
    int finishTriggerID_ = 0;
};

// One mercenary slot of a world-boss room; the room screen gives the two values their meaning.
struct stMercenariesInfo {
    int first = 0;
    int second = 0;
};

// A world-boss room. Header: nothing more; context: u32 master, i32 boss hit points, i32 boss status,
// four mercenary slots of two i32 each (replacing the old ones).
class BossRoom : public Room {
public:
    static constexpr int kMercenaries = 4;

    static BossRoom* create();
    static BossRoom* initWithRoomID(int roomID);

    void onUpdateRoomHeader(ByteArray* buffer) override;
    void onUpdateRoomContext(ByteArray* buffer) override;

    virtual bool init();
    virtual int getiHP() const { return iHP_; }
    virtual void setiHP(int value) { iHP_ = value; }
    virtual int getRoomBossStatus() const { return roomBossStatus_; }
    virtual void setRoomBossStatus(int value) { roomBossStatus_ = value; }
    const std::vector<stMercenariesInfo>& getMercenaries() const { return mercenaries_; }

protected:
    BossRoom() = default;

private:
    std::vector<stMercenariesInfo> mercenaries_;
    int iHP_ = 0;
    int roomBossStatus_ = 0;
};
