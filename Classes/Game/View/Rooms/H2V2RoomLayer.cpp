/*
 * Shows the 2v2 team room with its two members and a count of the seconds waited, and links the
 * screen to the room data and the server. A user added to the room arrives at onAddUser, whose
 * actor is fetched through the delegate and drawn in a node of its own. The first member drawn
 * also creates the waiting labels and starts the one-second timer that removeUI stops. On the
 * mediator side, room updates are filtered by room id, and leaving goes straight to the socket.
 */
#include "Game/View/Rooms/H2V2RoomLayer.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/H2V2RoomScreens.h"
#include "Net/HSocketProxy.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// A uid of -1 in unsigned form, as it arrives once the mediator has cast the signed entry of the
// user list.
constexpr unsigned int kNoUser = 0xFFFFFFFFu;

}  // namespace

// ---- Screen ----

H2V2RoomLayer* H2V2RoomLayer::create() {
    return eng::initAndAutorelease(new H2V2RoomLayer(), &H2V2RoomLayer::init);
}

bool H2V2RoomLayer::init() {
    setScreenType(1);
    return HRoomLayer::init();
}

void H2V2RoomLayer::showUI() {
    if (isShowUI()) return;
    // Reset only after the guard above, so a repeated call on an open screen keeps the running
    // count.
    waitingSeconds_ = 0;
    HRoomLayer::showUI();
    setFullScreen(true);
    setModeDialog(true);
    twovtwo::addFadingBlack(this);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("PVP_wodeduiwudi.jpg")) {
        background->setPosition(eng::Point(win.width / 2, win.height / 2));
        addChild(background, 0, kTeamRoomBackgroundTag);
    }
    // Members get a container of their own because their uid is their tag: on the screen itself, a
    // member with uid 120 would be taken for the timer label.
    members_ = eng::Node::create();
    addChild(members_, 1);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0, 0));
    addChild(menu, 3, kTeamRoomMenuTag);
    if (eng::MenuItemSprite* close = twovtwo::pictureButton(
            "task_btn_close_n.png", 1.0f, [this](eng::Ref* sender) { onExitMenu(sender); })) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(win.width - size.width / 2, win.height - size.height / 2));
        menu->addChild(close, 1, kTeamRoomCloseTag);
    }
}

void H2V2RoomLayer::removeUI() {
    if (!isShowUI()) return;
    unschedule(schedule_selector(H2V2RoomLayer::OnUpdateTime));
    HRoomLayer::removeUI();
    // The pointer holds no reference of its own, so it is cleared here; memberNode and
    // createActorMode test it for null.
    members_ = nullptr;
}

void H2V2RoomLayer::onExitMenu(eng::Ref* sender) {
    // Keeps the screen alive to the end of this method even if the delegate's Exit drops the last
    // other reference.
    eng::ScopedRetain hold(this);
    // Disabled before the delegate is asked, so that a second tap does not send a second leave
    // request.
    if (auto* item = dynamic_cast<eng::MenuItem*>(sender)) item->setEnabled(false);
    HSoundHelper::playSoundEffect(28);
    if (HRoomWndDelegate* delegate = getDelegate()) delegate->Exit();
}

void H2V2RoomLayer::onAddUser(int seat, unsigned int userId) {
    if (userId == kNoUser || seat < 0 || seat > 1) return;
    createActorMode(seat, userId);
}

eng::Node* H2V2RoomLayer::memberNode(unsigned int userId) const {
    // The uid is cast to int exactly as in createActorMode, so a uid above the int range still
    // finds its node under the same negative tag.
    return members_ ? members_->getChildByTag(static_cast<int>(userId)) : nullptr;
}

void H2V2RoomLayer::createActorMode(int seat, unsigned int userId) {
    HRoomWndDelegate* delegate = getDelegate();
    auto* actor = delegate ? dynamic_cast<Actor*>(delegate->GetUserActorWithUserID(userId)) : nullptr;
    // Without an actor nothing is drawn and the waiting count does not start either.
    if (!actor || !members_) return;
    // A member who is added again replaces the old node, so no two nodes share a uid.
    if (eng::Node* old = memberNode(userId)) old->removeFromParentAndCleanup(true);
    eng::Node* member = eng::Node::create();
    member->setPosition(seat == 1 ? eng::Point(500, 200) : eng::Point(70, 200));
    members_->addChild(member, 1, static_cast<int>(userId));
    twovtwo::addFigure(member, actor, eng::Point(200, 150));
    twovtwo::addMemberInfo(member, actor, "NOT2", 10, 315, 10, 260);

    // The timer label also marks that the count is running: the second member stops here, which
    // keeps the labels and the schedule single.
    if (getChildByTag(kTeamRoomTimerTag)) return;
    eng::LabelTTF* matching =
        HCommonFun::addLabelInNodeW(this, 2, kTeamRoomMatchingTag, eng::Point(460, 165),
                                    HLocalizedStringGetter::getStringByKey("Matching"), "Arial", 32, 0,
                                    eng::Color3B(255, 255, 155), eng::TextHAlignment::Left);
    // The number follows the translated word, whatever its width: a word 120 wide ends at 580, and
    // the number starts at 590.
    const float right = matching ? 460 + matching->getContentSize().width : 460;
    char text[16];
    std::snprintf(text, sizeof text, "%d", waitingSeconds_);
    HCommonFun::addLabelInNodeW(this, 2, kTeamRoomTimerTag, eng::Point(right + 10, 165), text, "Arial", 32, 0,
                                eng::Color3B(255, 255, 155), eng::TextHAlignment::Left);
    schedule(schedule_selector(H2V2RoomLayer::OnUpdateTime), 1.0f);
}

void H2V2RoomLayer::OnUpdateTime(float dt) {
    waitingSeconds_ = twovtwo::nextWaitingSeconds(waitingSeconds_, dt);
    auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kTeamRoomTimerTag));
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", waitingSeconds_);
    label->setString(text);
}

// ---- Mediator ----

void H2V2RoomMediator::Start() {
    HAbstractRoomMediator::Start();
}

void H2V2RoomMediator::onContextUpdate(Room* room) {
    auto* proxy = dynamic_cast<HRoomProxy*>(facade()->retrieveProxy(HRoomProxy::NAME));
    Room* held = proxy ? proxy->getRoom() : nullptr;
    // Ids are compared, not pointers, so another Room object with the same id still passes.
    if (room && held && room->getRoomID() == held->getRoomID()) HAbstractRoomMediator::onContextUpdate(room);
}

void H2V2RoomMediator::ResetGame(Room* room) {
    (void)room;
    HRoomLayer* layer = getRoomLayer();
    if (layer && layer->isShowUI()) layer->ResetGameUI(nullptr);
}

// Replaces the base's REQ_LEAVE_ROOM notification with a direct send and leaves the screen open;
// without the socket proxy nothing is sent.
void H2V2RoomMediator::Exit() {
    auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
    if (!socket) return;
    char buffer[256] = {14, 0, 19, 0, 1, 0, 3, 0};
    socket->SendData(buffer, 8);
}
