#pragma once

#include <string>

#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingRecord.h"

// A human-controlled character (thing class 1). Its public record of 125 bytes
// is kept raw and its numbered properties are read and written in place.
class Actor : public Creature {
public:
    static constexpr int kPublicRecordSize = 125;
    static constexpr int kPlayerRecordSize = 157;
    static constexpr int kNameOffset = 8;
    static constexpr int kNameWidth = 17;
    static constexpr int kClanNameOffset = 93;
    static constexpr int kClanNameWidth = 32;
    static constexpr int kShowResCount = 4;

    void setPublicContext(ByteArray* context) override;
    void setPropNum(int id, int value) override;
    int getPropNum(int id) override;
    void SetPropStr(int id, std::string text) override;
    eng::String* getName() const override { return m_pName; }

    virtual int getUserDBID() const { return m_record.getInt(0); }
    virtual void setUserDBID(int id) { m_record.setInt(0, id); }
    virtual int getRoomID() const { return m_record.getInt(41); }
    virtual void setRoomID(int id) { m_record.setInt(41, id); }
    virtual int getActorDBID() const { return m_record.getInt(4); }
    virtual int getSex() const { return m_record.getInt(25); }
    virtual int getLevel() const { return m_record.getInt(29); }
    virtual int getOccupation() const { return m_record.getInt(33); }
    // 0 for an index outside 0..3.
    virtual int getShowRes(int index) const;
    virtual void setShowRes(int index, int value);
    virtual int getVipLevel() const { return m_record.getInt(77); }
    virtual void setName(std::string name);
    virtual eng::String* getClanName() const { return m_pClanName; }
    virtual void setClanName(std::string name);

    int getClanPost() const { return m_iClanPost; }
    void setClanPost(int post) { m_iClanPost = post; }
    // True when the guild name is not empty.
    bool getHasClan() const;

    ~Actor() override;

protected:
    Actor();
    // The size of this class's record buffer.
    virtual int recordSize() const { return kPublicRecordSize; }
    // Reads size bytes into the record (kept at recordSize()) and sets both names; false for a short message.
    bool readRecord(ByteArray* context, int size);
    // The look record of the board: sex, occupation, four show-resource values.
    void lookRecord(int look[6]) const;

    // The 157-byte record shared by Player and VirtualPlayer (PlayerRecord.cpp).
    void readPlayerRecord(ByteArray* context);
    int getPlayerProp(int id);
    void setPlayerProp(int id, int value);
    void playerCreateToMap(sPoints loc);
    void playerDestroy();

    ThingRecord m_record;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pClanName = nullptr;
    int m_iShowRes[kShowResCount] = {};
    int m_iClanPost = 0;
};
