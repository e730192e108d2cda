#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Array;
class Dictionary;
class String;
}  // namespace eng
class ArrayVO;
class IThing;

// Value objects of the thing actions. Structs are built on the stack and are
// valid only while their notification is delivered; the engine objects are
// autoreleased.

// Body of "THING_PROP_CHANGE": id -1 and value -1 after a whole record.
struct ThingPropChangeVO {
    IThing* thing;
    int propId;
    int value;
};

// Body of "UPDATE_ACTOR_ACTIVE".
struct ActorActiveVO {
    static constexpr int kMaxEntries = 40;
    int entries[kMaxEntries];
    int count;
    int values[4];
};

// Body of "MATOU_OPERATE" with type "MATOU_OPERATE_TYPE_END": the eight values as read.
struct MatouEndVO {
    int values[8];
};

// One last-week champion ("RankingChartUpdateWeekPaiming_E").
class LastWeekRaninfoVO {
public:
    LastWeekRaninfoVO() = default;
    LastWeekRaninfoVO(const LastWeekRaninfoVO&) = delete;
    LastWeekRaninfoVO& operator=(const LastWeekRaninfoVO&) = delete;
    virtual ~LastWeekRaninfoVO();

    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name);

    int values[4] = {0, 0, 0, 0};
    int value = 0;
    int shorts[4] = {0, 0, 0, 0};

private:
    eng::String* name_ = nullptr;
};

// Body of "TOWER_SC_EVENT".
class TowerRefreshVo : public eng::Ref {
public:
    static TowerRefreshVo* create() { return eng::autoreleased(new TowerRefreshVo()); }
    ~TowerRefreshVo() override;

    int values[4] = {0, 0, 0, 0};
    // Three 16-bit values; retained.
    ArrayVO* getShorts() const { return shorts_; }
    void setShorts(ArrayVO* shorts);

private:
    TowerRefreshVo() = default;
    ArrayVO* shorts_ = nullptr;
};

// One row of a ranking page.
class RankingVO : public eng::Ref {
public:
    static RankingVO* create() { return eng::autoreleased(new RankingVO()); }
    ~RankingVO() override;

    eng::String* getName() const { return name_; }
    void setName(eng::String* name);

    int firstID = 0;
    int rank = 0;
    int valueA = 0;
    // The received byte plus 1.
    int level = 0;
    int valueB = 0;
    int wins = 0;
    int losses = 0;
    int occupation = 0;
    int shorts[2] = {0, 0};

private:
    RankingVO() = default;
    eng::String* name_ = nullptr;
};

// Body of "RankingChartUpdatePaiming_E".
class PaiHangBangVO : public eng::Ref {
public:
    static PaiHangBangVO* create() { return eng::autoreleased(new PaiHangBangVO()); }
    ~PaiHangBangVO() override;

    eng::String* getUpdateTime() const { return updateTime_; }
    void setUpdateTime(eng::String* time);
    // RankingVO rows; retained.
    eng::Array* getRankList() const { return rankList_; }
    void setRankList(eng::Array* list);

    int values[5] = {0, 0, 0, 0, 0};
    int count = 0;

private:
    PaiHangBangVO() = default;
    eng::String* updateTime_ = nullptr;
    eng::Array* rankList_ = nullptr;
};

// Body of "RANK_PRIZE_INFO". The block holds the rank ranges at 0 (ten pairs
// of first and last rank), the prize ids at 80 and the prize types at 120.
class RankPrizeVO : public eng::Ref {
public:
    static constexpr int kBlockSize = 160;
    static constexpr int kPrizes = 10;

    static RankPrizeVO* create() { return eng::autoreleased(new RankPrizeVO()); }
    ~RankPrizeVO() override;

    eng::String* getFrom() const { return from_; }
    void setFrom(eng::String* from);
    eng::String* getTo() const { return to_; }
    void setTo(eng::String* to);

    int getPrizeType(int index) const { return blockInt(120, index); }
    int getPrizeID(int index) const { return blockInt(80, index); }
    int getRankFirst(int index) const { return blockInt(0, index * 2); }
    int getRankLast(int index) const { return blockInt(0, index * 2 + 1); }

    int count = 0;
    unsigned char block[kBlockSize] = {};
    int kind = 0;

private:
    RankPrizeVO() = default;
    int blockInt(int offset, int index) const;
    eng::String* from_ = nullptr;
    eng::String* to_ = nullptr;
};

// One activity's state: key -> engine integer.
class ActivityVO : public eng::Ref {
public:
    static ActivityVO* create();
    ~ActivityVO() override;

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    eng::Dictionary* getActivityDic() const { return values_; }
    void setActivityDic(eng::Dictionary* values);

private:
    ActivityVO() = default;
    int id_ = 0;
    eng::Dictionary* values_ = nullptr;
};

// Body of "RoomInvite_ZoneMsg".
class RoomInviteVo : public eng::Ref {
public:
    static RoomInviteVo* create() { return eng::autoreleased(new RoomInviteVo()); }
    ~RoomInviteVo() override;

    eng::String* getInviteActorName() const { return inviter_; }
    void setInviteActorName(eng::String* name);
    eng::String* getRoomPass() const { return password_; }
    void setRoomPass(eng::String* password);

    int first = 0;
    int values[3] = {0, 0, 0};
    // 0 a friend's room, 1 a team dungeon.
    int kind = 0;
    int dungeonID = 0;
    int third = 0;

private:
    RoomInviteVo() = default;
    eng::String* inviter_ = nullptr;
    eng::String* password_ = nullptr;
};

// One goods entry of "RECV_USER_GOODS".
class HRecGoodVo : public eng::Ref {
public:
    static HRecGoodVo* create() { return eng::autoreleased(new HRecGoodVo()); }

    int kind = -1;
    int id = 0;
    int count = 0;
    int a = 0;
    int b = 0;

private:
    HRecGoodVo() = default;
};

// A trigger's change as the scene code reads it.
class TriggerChangeVO : public eng::Ref {
public:
    static TriggerChangeVO* create() { return eng::autoreleased(new TriggerChangeVO()); }

    int triggerID = 0;
    bool flag = false;

private:
    TriggerChangeVO() = default;
};
