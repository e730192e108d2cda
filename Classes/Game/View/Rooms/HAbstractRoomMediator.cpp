#include "Game/View/Rooms/HAbstractRoomMediator.h"

#include "Game/View/Rooms/HRoomLayer.h"

HAbstractRoomMediator::HAbstractRoomMediator(HRoomLayer* roomLayer) : HBaseMediator(NAME, roomLayer) {}
HAbstractRoomMediator::~HAbstractRoomMediator() = default;
std::vector<std::string> HAbstractRoomMediator::listNotificationInterests() { return {}; }
void HAbstractRoomMediator::handleNotification(mvc::Notification* notification) { (void)notification; }
void HAbstractRoomMediator::onRegister() {}
void HAbstractRoomMediator::onAddUser(int seat) { (void)seat; }
void HAbstractRoomMediator::onRemoveUser(int seat) { (void)seat; }
void HAbstractRoomMediator::onContextUpdate(Room* room) { (void)room; }
eng::Array* HAbstractRoomMediator::getUserList() { return nullptr; }
void HAbstractRoomMediator::OnUpdateDeckCard() {}
void HAbstractRoomMediator::onUpdateEnergy(int current, int daily) { (void)current, (void)daily; }
void HAbstractRoomMediator::Exit() {}
void HAbstractRoomMediator::Start() {}
void HAbstractRoomMediator::SelectAssit(int first, int second) { (void)first, (void)second; }
void HAbstractRoomMediator::Ready() {}
void HAbstractRoomMediator::Cancel() {}
IThing* HAbstractRoomMediator::GetUserActorWithUserID(unsigned int userId) { (void)userId; return nullptr; }
Room* HAbstractRoomMediator::GetRoomInfo() { return nullptr; }
Deck* HAbstractRoomMediator::GetDeckInfo() { return nullptr; }
void HAbstractRoomMediator::showDeckManager() {}
void HAbstractRoomMediator::onBuyEnergy() {}
eng::Array* HAbstractRoomMediator::getLevelFriendList(bool refresh) { (void)refresh; return nullptr; }
eng::Array* HAbstractRoomMediator::getonLineFriendList(bool refresh) { (void)refresh; return nullptr; }
void HAbstractRoomMediator::setRoomLayer(HRoomLayer* roomLayer) { roomLayer_ = roomLayer; }
void HAbstractRoomMediator::setFriendList(eng::Array* list) { friendList_ = list; }
bool HAbstractRoomMediator::isScreenShown() const { return false; }
