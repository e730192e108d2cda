#pragma once

#include "Game/Model/Objects/Actor.h"

// The 157-byte record and board behaviour that Player and VirtualPlayer share.
template <class Self>
class PlayerActor : public Actor {
public:
    static Self* create() { return eng::initAndAutorelease(new Self(), &Self::init); }

    void setPublicContext(ByteArray* context) override { readPlayerRecord(context); }
    int getPropNum(int id) override { return getPlayerProp(id); }
    void setPropNum(int id, int value) override { setPlayerProp(id, value); }
    void CreateToMap(sPoints loc) override { playerCreateToMap(loc); }
    void destroy() override { playerDestroy(); }

    virtual int getTeam() { return getPropNum(10); }
    // The 157-byte record, allocated zeroed on first use.
    unsigned char* getProperty() {
        m_record.ensureSize(kPlayerRecordSize);
        return m_record.data();
    }

protected:
    PlayerActor() = default;
    int recordSize() const override { return kPlayerRecordSize; }
};
