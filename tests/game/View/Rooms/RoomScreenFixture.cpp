#include "game/View/Rooms/RoomScreenFixture.h"

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/CommonUI/CellFace.h"
#include "support/SentRequests.h"

namespace roomtest {

namespace {

std::string roomText(Room* room) {
    return room ? "room " + std::to_string(room->getRoomID()) : "no room";
}

// QuickMatch is left out because it has its own layer and mediator types and is registered
// separately.
constexpr RoomScreenKind kKinds[] = {RoomScreenKind::TeamDungeon, RoomScreenKind::WorldBoss,
                                     RoomScreenKind::FiveStar,    RoomScreenKind::OneVersusOne,
                                     RoomScreenKind::TeamRoom,    RoomScreenKind::FriendRoom};

}  // namespace

// The layer is returned autoreleased, so a caller that needs it beyond its time in the scene has
// to retain it.
FixtureRoomLayer* FixtureRoomLayer::create(const std::string& title) {
    auto* layer = new FixtureRoomLayer();
    layer->title = title;
    return eng::initAndAutorelease(layer, &FixtureRoomLayer::init);
}

// Shared by the button's placement and the tests' taps, so moving the button here keeps both in
// step.
eng::Point FixtureRoomLayer::leavePoint() {
    return eng::Point(480.0f, 200.0f);
}

void FixtureRoomLayer::showUI() {
    // Without this a second call would add another panel and menu on top of the first.
    if (isShowUI()) return;
    HRoomLayer::showUI();
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(40, 48, 72, 255), 600.0f, 400.0f);
    panel->setPosition(eng::Point(180.0f, 120.0f));
    addChild(panel);
    eng::LabelTTF* label = eng::LabelTTF::create(title, "Arial", 28.0f);
    label->setPosition(eng::Point(300.0f, 320.0f));
    panel->addChild(label);
    eng::MenuItem* leave = eng::MenuItem::create(this, menu_selector(FixtureRoomLayer::onLeaveMenu));
    // The size is set before the face is made, which reads it back. With the centred anchor the
    // button spans 410 to 550 across and 170 to 230 up, so a tap on leavePoint() hits its middle.
    leave->setContentSize(eng::Size(140.0f, 60.0f));
    leave->setAnchorPoint(eng::Point(0.5f, 0.5f));
    leave->setPosition(leavePoint());
    leave->addChild(
        commonui::cellFace("Leave", leave->getContentSize(), false, eng::Color4B(110, 60, 60, 255)));
    eng::Menu* menu = eng::Menu::createWithItem(leave);
    // With the menu at the origin, the item's position is also its position in the layer, as
    // leavePoint() assumes.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 1, kLeaveTag);
}

void FixtureRoomLayer::onLeaveMenu(eng::Ref* sender) {
    (void)sender;
    onExitRoom();
}

// These overrides record text and do nothing else. The tests compare the lines exactly, so a
// change in wording or argument order has to be made there too.
void FixtureRoomLayer::onAddUser(int seat, unsigned int userId) {
    calls.push_back("onAddUser " + std::to_string(seat) + " " + std::to_string(userId));
}
void FixtureRoomLayer::onRemoveUser(int seat) {
    calls.push_back("onRemoveUser " + std::to_string(seat));
}
void FixtureRoomLayer::onContextUpdate(Room* room) {
    calls.push_back("onContextUpdate " + roomText(room));
}
void FixtureRoomLayer::UpdateDeckCard() {
    calls.push_back("UpdateDeckCard");
}
void FixtureRoomLayer::ResetGameUI(Room* room) {
    calls.push_back("ResetGameUI " + roomText(room));
}
void FixtureRoomLayer::onUpdateEnergy(int current, int daily) {
    calls.push_back("onUpdateEnergy " + std::to_string(current) + " " + std::to_string(daily));
}
void FixtureRoomLayer::onUpdateFuBenNubAndFuBenMengPiaoNub() {
    // The recorded name is shorter than the method's, and the expected lines use this short form.
    calls.push_back("onUpdateFuBenNub");
}
void FixtureRoomLayer::onUpdataStartBatter() {
    calls.push_back("onUpdataStartBatter");
}
void FixtureRoomLayer::updateFriendStatus(HFriendVo* friendVo) {
    // A null friend is recorded as -1 and not dereferenced.
    calls.push_back("updateFriendStatus " + std::to_string(friendVo ? friendVo->getID() : -1));
}

// Writes into the layer's list, so a mediator hook and the screen calls around it appear in one
// sequence. Nothing is recorded when the layer is gone or of another type.
void FixtureRoomMediator::ResetGame(Room* room) {
    if (auto* layer = dynamic_cast<FixtureRoomLayer*>(getRoomLayer()))
        layer->calls.push_back("ResetGame " + roomText(room));
}

void FixtureRoomMediator::gameStart(bool started, Room* room) {
    if (auto* layer = dynamic_cast<FixtureRoomLayer*>(getRoomLayer()))
        layer->calls.push_back(std::string("gameStart ") + (started ? "true " : "false ") + roomText(room));
}

// The body is an untyped pointer, so the name decides how to read it. The three listed notes carry
// an int, giving "REQ_ROOM_START 1", or "REQ_ROOM_START null" without a body. Any other body is
// taken to be an eng::Ref and is printed only if it is a Room. A watched note with some other kind
// of body needs its own branch ahead of that cast.
void NoteLog::handleNotification(mvc::Notification* note) {
    std::string line = note->getName();
    void* body = note->getBody();
    if (note->getName() == "REQ_ROOM_START" || note->getName() == "ADDROOM_USER_E" ||
        note->getName() == "REMOVEROOM_USER_E") {
        line += body ? " " + std::to_string(*static_cast<const int*>(body)) : " null";
    } else if (auto* room = body ? dynamic_cast<Room*>(static_cast<eng::Ref*>(body)) : nullptr) {
        line += " " + roomText(room);
    }
    lines_.push_back(line);
}

Lines NoteLog::take() {
    Lines out;
    // Swapping empties the log, so each call returns just the lines since the one before.
    out.swap(lines_);
    return out;
}

// The names serve as layer titles and as the first word of update lines, so tests depend on them.
// There is no default case, which lets a compiler warn when a new kind is missing.
const char* kindName(RoomScreenKind kind) {
    switch (kind) {
        case RoomScreenKind::TeamDungeon:
            return "TeamDungeon";
        case RoomScreenKind::WorldBoss:
            return "WorldBoss";
        case RoomScreenKind::FiveStar:
            return "FiveStar";
        case RoomScreenKind::OneVersusOne:
            return "OneVersusOne";
        case RoomScreenKind::TeamRoom:
            return "TeamRoom";
        case RoomScreenKind::FriendRoom:
            return "FriendRoom";
        case RoomScreenKind::QuickMatch:
            return "QuickMatch";
        case RoomScreenKind::None:
            break;
    }
    return "None";
}

// The callbacks keep the updates pointer, so the list must outlive the registrations. An update is
// stored as kind, room and value, for example "TeamRoom room 8 2".
void registerFixtureScreens(Lines* updates) {
    for (RoomScreenKind kind : kKinds) {
        HRoomScreenFactory::registerScreen(
            kind,
            [kind](Room*) {
                FixtureRoomLayer* layer = FixtureRoomLayer::create(kindName(kind));
                return HRoomScreenFactory::Made{layer, new FixtureRoomMediator(layer)};
            },
            [updates, kind](mvc::Mediator*, Room* room, int value) {
                updates->push_back(std::string(kindName(kind)) + " " + roomText(room) + " " +
                                   std::to_string(value));
            });
    }
    HRoomScreenFactory::registerScreen(
        RoomScreenKind::QuickMatch,
        [](Room*) {
            H2V2PVPQuickLayer* layer = H2V2PVPQuickLayer::create();
            return HRoomScreenFactory::Made{layer, new H2V2PVPQuickMediator(layer)};
        },
        [updates](mvc::Mediator*, Room* room, int value) {
            updates->push_back("QuickMatch " + roomText(room) + " " + std::to_string(value));
        });
}

// Looks at direct children only and keeps their order. The pointers aren't retained, so they are
// good only while the layers live.
std::vector<FixtureRoomLayer*> roomScreensOn(eng::Node* node) {
    std::vector<FixtureRoomLayer*> out;
    for (eng::Ref* child : *node->getChildren())
        if (auto* layer = dynamic_cast<FixtureRoomLayer*>(child)) out.push_back(layer);
    return out;
}

void RoomScreenTest::SetUp() {
    commonui::ScreenFixture::SetUp();
    HRoomScreenFactory::clear();
    registerFixtureScreens(&updates);
}

void RoomScreenTest::TearDown() {
    // The factory goes first, since its callbacks point at this object's updates list. HConfig is
    // destroyed only if connect() made an app.
    HRoomScreenFactory::clear();
    mvc::Facade::destroyInstance();
    if (app_) {
        HConfig::destroyInstance();
        app_.reset();
    }
    commonui::ScreenFixture::TearDown();
}

std::vector<FixtureRoomLayer*> RoomScreenTest::roomScreens() const {
    return roomScreensOn(root());
}

HAbstractRoomMediator* RoomScreenTest::roomMediator() {
    // Gives null both when nothing is registered under the name and when the mediator is of
    // another type.
    return dynamic_cast<HAbstractRoomMediator*>(
        mvc::Facade::getInstance()->retrieveMediator(HAbstractRoomMediator::NAME));
}

NoteLog* RoomScreenTest::watch(const Lines& names) {
    auto* log = new NoteLog(names);
    mvc::Facade::getInstance()->registerMediator(log);
    return log;
}

void RoomScreenTest::connect() {
    // The app has to exist before the handshake below, whose waiting loop pumps it. A failed
    // ASSERT leaves this function but not the calling test.
    app_.reset(new testsupport::TestGameApp());
    socket_ = new HSocketProxy();
    mvc::Facade::getInstance()->registerProxy(socket_);
    server_.accept();
    ASSERT_TRUE(testsupport::sent::connect(socket_, server_, seen_, [this] { app_->pump(); }));
}

Lines RoomScreenTest::sent(std::size_t atLeast) {
    // Counts from the frames already seen: with seen_ at 3 and atLeast at 1, pumping goes on until
    // the server has 4.
    testsupport::sent::pumpUntil([this] { app_->pump(); },
                                 [&] { return server_.frameCount() >= seen_ + atLeast; });
    return testsupport::sent::since(server_, seen_);
}

::testing::AssertionResult RoomScreenTest::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
}

}  // namespace roomtest
