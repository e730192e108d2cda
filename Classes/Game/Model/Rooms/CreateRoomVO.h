#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}  // namespace eng

// A create-room request on its way from a zone screen to the zone proxy.
class CreateRoomVO : public eng::Ref {
public:
    static CreateRoomVO* create();
    ~CreateRoomVO() override;

    virtual bool init() { return true; }
    // Seat mask: 1 one seat, 3 two seats.
    virtual int getCapacityFlag() const { return capacityFlag_; }
    virtual void setCapacityFlag(int value) { capacityFlag_ = value; }
    virtual int getType() const { return type_; }
    virtual void setType(int value) { type_ = value; }
    virtual int getTypeEx() const { return typeEx_; }
    virtual void setTypeEx(int value) { typeEx_ = value; }
    // Retained; null means an empty text.
    virtual eng::String* getRoomName() const { return roomName_; }
    virtual void setRoomName(eng::String* name);
    virtual eng::String* getRoomPassword() const { return roomPassword_; }
    virtual void setRoomPassword(eng::String* password);

protected:
    CreateRoomVO() = default;

private:
    int capacityFlag_ = 0;
    int type_ = 0;
    int typeEx_ = 0;
    eng::String* roomName_ = nullptr;
    eng::String* roomPassword_ = nullptr;
};

// A team-dungeon room: the dungeon and the index into its difficulty list.
class CreatePVERoomVO : public CreateRoomVO {
public:
    static CreatePVERoomVO* create();

    virtual int getEctypeID() const { return ectypeID_; }
    virtual void setEctypeID(int value) { ectypeID_ = value; }
    virtual int getDifficuty() const { return difficuty_; }
    virtual void setDifficuty(int value) { difficuty_ = value; }

protected:
    CreatePVERoomVO() = default;

private:
    int ectypeID_ = 0;
    int difficuty_ = 0;
};
