/*
 * Manages the engine objects that the value objects hold. Setters go through safeAssign and each
 * destructor releases what its object still holds, so a newly added pointer member needs both
 * halves. The ranking prize block is also decoded here, and an activity gets its dictionary at
 * creation.
 */
#include "Game/Model/Objects/ThingActionVO.h"


#include "Game/Model/Objects/ArrayVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

LastWeekRaninfoVO::~LastWeekRaninfoVO() { eng::safeRelease(name_); }
void LastWeekRaninfoVO::setName(eng::String* name) { eng::safeAssign(name_, name); }

TowerRefreshVo::~TowerRefreshVo() { eng::safeRelease(shorts_); }
void TowerRefreshVo::setShorts(ArrayVO* shorts) { eng::safeAssign(shorts_, shorts); }

RankingVO::~RankingVO() { eng::safeRelease(name_); }
void RankingVO::setName(eng::String* name) { eng::safeAssign(name_, name); }

PaiHangBangVO::~PaiHangBangVO() {
    eng::safeRelease(updateTime_);
    eng::safeRelease(rankList_);
}
void PaiHangBangVO::setUpdateTime(eng::String* time) { eng::safeAssign(updateTime_, time); }
void PaiHangBangVO::setRankList(eng::Array* list) { eng::safeAssign(rankList_, list); }

RankPrizeVO::~RankPrizeVO() {
    eng::safeRelease(from_);
    eng::safeRelease(to_);
}
void RankPrizeVO::setFrom(eng::String* from) { eng::safeAssign(from_, from); }
void RankPrizeVO::setTo(eng::String* to) { eng::safeAssign(to_, to); }

// Reads the little-endian integer number index of the table starting at offset. getRankLast(2)
// asks for index 5 of table 0, hence bytes 20 to 23. The upper bound is the end of the whole
// block: getPrizeType(10) would start at 160 and gives 0. Bytes are widened to unsigned first, so
// a high top byte is not shifted into a signed sign bit.
int RankPrizeVO::blockInt(int offset, int index) const {
    const int at = offset + index * 4;
    if (index < 0 || at + 4 > kBlockSize) return 0;
    return static_cast<int>(static_cast<unsigned int>(block[at]) | (static_cast<unsigned int>(block[at + 1]) << 8) |
                            (static_cast<unsigned int>(block[at + 2]) << 16) |
                            (static_cast<unsigned int>(block[at + 3]) << 24));
}

// Starts with an empty dictionary, so values can be added without setting one first.
ActivityVO* ActivityVO::create() {
    ActivityVO* vo = eng::autoreleased(new ActivityVO());
    vo->setActivityDic(eng::Dictionary::create());
    return vo;
}
ActivityVO::~ActivityVO() { eng::safeRelease(values_); }
void ActivityVO::setActivityDic(eng::Dictionary* values) { eng::safeAssign(values_, values); }

RoomInviteVo::~RoomInviteVo() {
    eng::safeRelease(inviter_);
    eng::safeRelease(password_);
}
void RoomInviteVo::setInviteActorName(eng::String* name) { eng::safeAssign(inviter_, name); }
void RoomInviteVo::setRoomPass(eng::String* password) { eng::safeAssign(password_, password); }
