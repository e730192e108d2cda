/*
 * Builds friend records, either empty or from a notice about another player, and manages the two
 * strings each record owns.
 */
#include "Game/Model/Social/HFriendVo.h"

#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/String.h"

HFriendVo* HFriendVo::create() {
    return eng::initAndAutorelease(new HFriendVo(), &HFriendVo::init);
}

HFriendVo* HFriendVo::cloneFromNoticeBoxVo(NoticeBoxVO* notice) {
    if (!notice) return nullptr;
    HFriendVo* vo = create();
    if (!vo) return nullptr;
    vo->setID(notice->getActorID());
    vo->setLevel(notice->getLevel());
    vo->setSex(notice->getSex());
    vo->setVip(notice->getVip());
    vo->setSzName(eng::String::create(notice->getName()));
    // A notice carries no group or unread values, so -1 stands in for them; combat, assist flags
    // and log-in time keep their defaults.
    vo->setGroup(-1);
    vo->setFirstUnread(-1);
    vo->setSecondUnread(-1);
    vo->setOnlineState(1);
    return vo;
}

HFriendVo::~HFriendVo() {
    eng::safeRelease(m_pSzName);
    eng::safeRelease(m_pLastLoadingTime);
}

void HFriendVo::setSzName(eng::String* name) { eng::safeAssign(m_pSzName, name); }

void HFriendVo::setlastLoadingTime(eng::String* time) { eng::safeAssign(m_pLastLoadingTime, time); }
