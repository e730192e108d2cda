#pragma once

#include "Game/Model/Objects/Actor.h"

// The local player's own character: one per process, never replaced. Its
// record is the 273-byte private record whose first 125 bytes are the public one.
class Hero : public Actor {
public:
    static constexpr int kPrivateRecordSize = 273;

    // The single hero, constructed on first call.
    static Hero* getInstance();
    static bool hasInstance();

    void setPrivateContext(ByteArray* context) override;
    void setPropNum(int id, int value) override;
    int getPropNum(int id) override;

    virtual int getJionBattleType() const { return m_iJionBattleType; }
    virtual void setJionBattleType(int type) { m_iJionBattleType = type; }

    // The private record, allocated zeroed on first use.
    unsigned char* getProperty();
    int getGold() const { return m_record.getInt(257); }
    int getSliver() const { return m_record.getInt(129); }
    int getPower() const { return m_record.getInt(189); }
    int getMapID() const { return m_record.getInt(185); }
    int getExp() const { return m_record.getInt(125); }
    int getZhuBaoLevel() const { return m_record.getInt(153); }
    int getTieJianLevel() const { return m_record.getInt(157); }
    int getMoFaShangDianLevel() const { return m_record.getInt(161); }
    int getMaTouLevel() const { return m_record.getInt(169); }

protected:
    Hero();
    int recordSize() const override { return kPrivateRecordSize; }

private:
    int m_iJionBattleType = 0;
};
