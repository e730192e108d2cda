#pragma once

#include "Game/Model/Actor.h"

// Another player as seen in zones, rooms and battles.
class Player : public Actor {
public:
    static Player* create();

    void setPublicContext(ByteArray* context) override { readPlayerRecord(context); }
    int getPropNum(int id) override { return getPlayerProp(id); }
    void setPropNum(int id, int value) override { setPlayerProp(id, value); }
    void CreateToMap(sPoints loc) override { playerCreateToMap(loc); }
    void destroy() override { playerDestroy(); }

    virtual int getTeam() { return getPropNum(10); }
    // The 157-byte record, allocated zeroed on first use.
    unsigned char* getProperty();

protected:
    Player() = default;
    int recordSize() const override { return kPlayerRecordSize; }
};
