#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// A player the server has shown in the current zone.
class ZoneUser : public eng::Ref {
public:
    static constexpr std::uint32_t kNoUID = 0xFFFFFFFFu;

    static ZoneUser* create();
    ~ZoneUser() override;

    virtual bool init() { return true; }
    virtual int getSex() const { return sex_; }
    virtual void setSex(int value) { sex_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual int getVip() const { return vip_; }
    virtual void setVip(int value) { vip_ = value; }
    virtual std::uint32_t getUserUID() const { return userUID_; }
    virtual void setUserUID(std::uint32_t value) { userUID_ = value; }
    // Retained.
    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name);

protected:
    ZoneUser() = default;

private:
    int sex_ = 0;
    int level_ = 0;
    int vip_ = 0;
    std::uint32_t userUID_ = kNoUID;
    eng::String* name_ = nullptr;
};

// The zone the hero is in: its id and name, the rooms known in it and the players shown in it.
class Zone : public eng::Ref {
public:
    // Empty: id 0, no name, empty room and user lists.
    static Zone* create();
    ~Zone() override;

    virtual bool init() { return true; }
    virtual int getID() const { return id_; }
    virtual void setID(int value) { id_ = value; }
    // The setters retain the new object and release the old one.
    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name);
    // Room records (Room and its kinds).
    virtual eng::Array* getRoomList() const { return roomList_; }
    virtual void setRoomList(eng::Array* rooms);
    // ZoneUser records.
    virtual eng::Array* getUserList() const { return userList_; }
    virtual void setUserList(eng::Array* users);

protected:
    Zone();

private:
    int id_ = 0;
    eng::String* name_ = nullptr;
    eng::Array* roomList_ = nullptr;
    eng::Array* userList_ = nullptr;
};
