#include "Game/Model/Rooms/HAbstractZoneProxy.h"

HAbstractZoneProxy::HAbstractZoneProxy() : mvc::Proxy(NAME) {}
HAbstractZoneProxy::~HAbstractZoneProxy() = default;
void HAbstractZoneProxy::RemoveRoom(int roomId) { (void)roomId; }
void HAbstractZoneProxy::LeaveRoom() {}
void HAbstractZoneProxy::ReqJoinRoom(int roomId, const std::string& password) { (void)roomId, (void)password; }
void HAbstractZoneProxy::QuickJoinRoom(CreateRoomVO* vo) { (void)vo; }
void HAbstractZoneProxy::ReqRoomList() {}
void HAbstractZoneProxy::ReqActorList() {}
void HAbstractZoneProxy::FindRoom(int roomId, const std::string& password) { ReqJoinRoom(roomId, password); }
void HAbstractZoneProxy::OnUpdateRoomList(ByteArray* buffer) { (void)buffer; }
void HAbstractZoneProxy::OnUpdateRoomInfo(ByteArray* buffer) { OnCreateRoom(buffer); }
void HAbstractZoneProxy::OnJoinRoom(ByteArray* buffer) { (void)buffer; }
void HAbstractZoneProxy::OnCreateRoom(ByteArray* buffer) { (void)buffer; }
void HAbstractZoneProxy::ReqCreateRoom(CreateRoomVO* vo) { (void)vo; }
Room* HAbstractZoneProxy::GetRoomByID(int roomId) const { (void)roomId; return nullptr; }
void HAbstractZoneProxy::setZone(Zone* zone) { zone_ = zone; }
void HAbstractZoneProxy::LeaveZone() {}
eng::Array* HAbstractZoneProxy::GetRoomList() const { return nullptr; }
eng::Array* HAbstractZoneProxy::GetUserList() const { return nullptr; }
int HAbstractZoneProxy::roomEntryBytes() const { return 0; }
HSocketProxy* HAbstractZoneProxy::socket() { return nullptr; }
HRoomProxy* HAbstractZoneProxy::registerRoomProxy(Room* room) { (void)room; return nullptr; }
void HAbstractZoneProxy::notify(const char* name, Room* room) { (void)name, (void)room; }
