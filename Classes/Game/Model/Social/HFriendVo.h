#pragma once

#include "engine/base/Ref.h"

class NoticeBoxVO;

namespace eng {
class String;
}

// One friend as the server reports it. The names of the two values no screen reads say only where
// they arrive.
class HFriendVo : public eng::Ref {
public:
    // An empty friend: strings null, numbers 0.
    static HFriendVo* create();
    // A friend made from a notice (a suggested player): its actor id, level, sex, VIP level and name;
    // group -1, both unread values -1, online. Null for a null notice.
    static HFriendVo* cloneFromNoticeBoxVo(NoticeBoxVO* notice);

    virtual bool init() { return true; }
    virtual eng::String* getSzName() const { return m_pSzName; }
    virtual void setSzName(eng::String* name);
    // The server's date text of the last log-in, "%04d-%02d-%02d %02d:%02d:%02d".
    virtual eng::String* getlastLoadingTime() const { return m_pLastLoadingTime; }
    virtual void setlastLoadingTime(eng::String* time);

    // The friend's actor database id.
    int getID() const { return m_iID; }
    void setID(int id) { m_iID = id; }
    // The group the friend is filed under; bit 0 set: an established friend.
    int getGroup() const { return m_iGroup; }
    void setGroup(int group) { m_iGroup = group; }
    bool isEstablished() const { return (m_iGroup & 1) != 0; }
    unsigned short getOnlineState() const { return m_uOnlineState; }
    void setOnlineState(unsigned short state) { m_uOnlineState = state; }
    bool isOnline() const { return m_uOnlineState == 1; }
    unsigned char getAssist() const { return m_uAssist; }
    void setAssist(unsigned char flags) { m_uAssist = flags; }
    // The friend may be asked to assist.
    bool canAssit() const { return (m_uAssist & 1) != 0; }
    int getFirstUnread() const { return m_iFirstUnread; }
    void setFirstUnread(int value) { m_iFirstUnread = value; }
    // Zero-based, as the hero's: shown plus one.
    int getLevel() const { return m_iLevel; }
    void setLevel(int level) { m_iLevel = level; }
    int getSecondUnread() const { return m_iSecondUnread; }
    void setSecondUnread(int value) { m_iSecondUnread = value; }
    // 0 female, other male.
    int getSex() const { return m_iSex; }
    void setSex(int sex) { m_iSex = sex; }
    int getVip() const { return m_iVip; }
    void setVip(int vip) { m_iVip = vip; }
    int getCombat() const { return m_iCombat; }
    void setCombat(int combat) { m_iCombat = combat; }

    ~HFriendVo() override;

protected:
    HFriendVo() = default;

private:
    int m_iID = 0;
    int m_iGroup = 0;
    unsigned short m_uOnlineState = 0;
    unsigned char m_uAssist = 0;
    int m_iFirstUnread = 0;
    int m_iLevel = 0;
    int m_iSecondUnread = 0;
    int m_iSex = 0;
    int m_iVip = 0;
    int m_iCombat = 0;
    eng::String* m_pSzName = nullptr;
    eng::String* m_pLastLoadingTime = nullptr;
};
