/*
 * Shows the 2v2 quick-match panel and turns its buttons into start, cancel and leave requests. The
 * layer draws and counts the seconds, while the mediator, as its delegate, talks to the socket,
 * supplies the deck and closes the screen. A press on the toggle goes to the delegate first and
 * then to onContextUpdate, which resets the count and moves the matching bar. The count outlives
 * removeUI, so a screen shown again takes up a running search. Leaving is final for a mediator:
 * once it has begun, further operations are dropped and the close follows a frame later.
 */
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Rooms/H2V2RoomScreens.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// Null when the proxy is not registered or has another type, so both callers test the result.
HCardPartProxy* cardProxy() {
    return dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
}

// Names the delayed close in the scheduler: Exit schedules under this key and the mediator's
// destructor cancels by it.
const char* const kCloseKey = "H2V2PVPQuickClose";

}  // namespace

// ---- Screen ----

H2V2PVPQuickLayer* H2V2PVPQuickLayer::create() {
    return eng::initAndAutorelease(new H2V2PVPQuickLayer(), &H2V2PVPQuickLayer::init);
}

bool H2V2PVPQuickLayer::init() {
    setScreenType(1);
    return HBaseLayer::init();
}

void H2V2PVPQuickLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setFullScreen(true);
    setModeDialog(true);
    twovtwo::addFadingBlack(this);
    CreateGameUI();
}

void H2V2PVPQuickLayer::CreateGameUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    panel_ = HCommonFun::createPanelAtLeast("pvp_1v1_bg.png", eng::Size(760, 500));
    // Without the panel nothing else is built; the pointers stay null and the update methods skip
    // their labels.
    if (!panel_) return;
    panel_->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(panel_, 1, kQuickPanelTag);
    const eng::Size size = panel_->getContentSize();
    if (eng::Sprite* title = eng::Sprite::create("PVP_ppzks2V2di.png")) {
        title->setPosition(eng::Point(size.width / 2, size.height - title->getContentSize().height / 2));
        panel_->addChild(title, 1);
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0, 0));
    panel_->addChild(menu, 3, kQuickMenuTag);
    startToggle_ = twovtwo::startToggle([this](eng::Ref* sender) { OnStart(sender); });
    if (startToggle_) {
        startToggle_->setPosition(eng::Point(size.width / 2, size.height * 0.13f + 10));
        menu->addChild(startToggle_, 1, kQuickStartTag);
    }

    HCommonFun::addLabelInNodeW(panel_, 2, kQuickScoreStateTag,
                                eng::Point(size.width / 2, size.height * 0.28f),
                                HLocalizedStringGetter::getStringByKey(getPVPScoreState().c_str()), "Arial",
                                24, 0, eng::Color3B(255, 246, 0));
    // The score state depends on the clock, so it is looked up again every ten seconds and the
    // text follows a change of hour with at most about that delay.
    schedule(schedule_selector(H2V2PVPQuickLayer::OnUpdateScoreState), 10.0f);

    matchingBar_ = HCommonFun::createPanelAtLeast("pvp_matching_bg.png", eng::Size(520, 64));
    if (matchingBar_) {
        const eng::Size bar = matchingBar_->getContentSize();
        // The bar is a child of the layer and not of the panel, so it is placed in window
        // coordinates, 10 below the top edge.
        matchingBar_->setPosition(eng::Point(win.width / 2, win.height - 10 - bar.height / 2));
        // Starts with no height, which hides it until a search stretches it.
        matchingBar_->setScaleY(0.0f);
        addChild(matchingBar_, 4, kQuickMatchingBarTag);
        eng::LabelTTF* matching =
            HCommonFun::addLabelInNodeW(matchingBar_, 1, 0, eng::Point(bar.width * 0.05f, bar.height / 2),
                                        HLocalizedStringGetter::getStringByKey("Matching"), "Arial", 32, 0,
                                        eng::Color3B(255, 255, 155), eng::TextHAlignment::Left);
        // The counter follows the translated word, whatever its width. On a bar 520 wide the word
        // starts at 26; if it is 100 wide, the number starts at 141.
        const float right =
            matching ? matching->getPositionX() + matching->getContentSize().width : bar.width * 0.05f;
        HCommonFun::addLabelInNodeW(matchingBar_, 1, kQuickSecondsTag, eng::Point(right + 15, bar.height / 2),
                                    "0", "Arial", 32, 0, eng::Color3B(255, 155, 0),
                                    eng::TextHAlignment::Left);
    }

    HCommonFun::addLabelInNodeW(panel_, 2, kQuickScoreTag,
                                eng::Point(size.width * 0.6f, size.height * 0.8f - 4), "0", "Arial", 24, 0,
                                eng::Color3B(255, 255, 155));
    // Replaces the "0" placeholder. The label has to be in the panel already, because it is found
    // there by its tag.
    updateScore();

    const eng::Point nameAt(size.width * 0.34f, size.height * 0.62f);
    const eng::Point powerAt(nameAt.x, nameAt.y - 76);
    deckName_ = HCommonFun::addLabelInNodeW(panel_, 2, kQuickDeckNameTag, nameAt, "", "Arial", 24, 0,
                                            eng::Color3B(255, 255, 255));
    deckPower_ = HCommonFun::addLabelInNodeW(panel_, 2, kQuickDeckPowerTag, powerAt, "0", "Arial", 24, 0,
                                             eng::Color3B(255, 255, 255));
    // Must come after both label pointers are set; it skips a label that is still null.
    UpdateDeckCard();
    if (eng::MenuItemSprite* change = twovtwo::pictureButton(
            "SectionMap_Read_Btn_CardChange.png", 1.0f, [this](eng::Ref* sender) { OnChangeCard(sender); })) {
        change->setPosition(eng::Point(nameAt.x + 180, nameAt.y - 76));
        menu->addChild(change, 1, kQuickChangeDeckTag);
    }
    if (eng::MenuItemSprite* close = twovtwo::pictureButton("task_btn_close_n.png", 1.0f,
                                                            [this](eng::Ref* sender) { OnExit(sender); })) {
        const eng::Size closeSize = close->getContentSize();
        close->setPosition(
            eng::Point(size.width - closeSize.width / 2 - 4, size.height - closeSize.height / 2 - 2));
        menu->addChild(close, 1, kQuickCloseTag);
    }

    // Shown again during a search.
    if (matchingSeconds_ > 0.0f) {
        // Set to full height at once, without the opening animation, because the search was
        // already running.
        if (matchingBar_) matchingBar_->setScale(1.0f);
        // Passing no elapsed time writes the kept count into the new label without waiting for the
        // next tick.
        OnUpdateTime(0.0f);
        if (startToggle_) startToggle_->setSelectedIndex(1);
    }
}

void H2V2PVPQuickLayer::removeUI() {
    if (!isShowUI()) return;
    HConfig::getInstance()->setInHall(1);
    if (matchingBar_) matchingBar_->removeFromParentAndCleanup(true);
    // The timer may go on ticking after this. With the pointer cleared, OnUpdateTime still counts
    // but no longer looks for a label.
    matchingBar_ = nullptr;
    if (startToggle_) startToggle_->setSelectedIndex(0);
    // A search keeps counting while the screen is away; showing it again picks the count up.
    unschedule(schedule_selector(H2V2PVPQuickLayer::OnUpdateScoreState));
    HBaseLayer::removeUI();
    // Cleared after the base has removed the children, so later calls see null and leave the old
    // nodes alone.
    panel_ = nullptr;
    startToggle_ = nullptr;
    deckName_ = nullptr;
    deckPower_ = nullptr;
}

void H2V2PVPQuickLayer::OnStart(eng::Ref* sender) {
    (void)sender;
    H2V2PVPQuickWndDelegate* delegate = getDelegate();
    if (!startToggle_ || !delegate) return;
    // Index 1 means the toggle has just been switched to searching; anything else is a cancel.
    if (startToggle_->getSelectedIndex() != 1) {
        delegate->Cancel();
        onContextUpdate(false);
        return;
    }
    if (!twovtwo::startCheck()) {
        // A refused start puts the toggle back to idle, as nothing was sent.
        startToggle_->setSelectedIndex(0);
        return;
    }
    delegate->Start();
    onContextUpdate(true);
}

void H2V2PVPQuickLayer::OnExit(eng::Ref* sender) {
    // The delegate takes this screen down; nothing here may run after it.
    eng::ScopedRetain hold(this);
    // Disabled at the first press, so the same button cannot ask to leave twice while the close is
    // pending.
    if (auto* item = dynamic_cast<eng::MenuItem*>(sender)) item->setEnabled(false);
    HSoundHelper::playSoundEffect(28);
    if (H2V2PVPQuickWndDelegate* delegate = getDelegate()) delegate->Exit();
}

void H2V2PVPQuickLayer::OnChangeCard(eng::Ref* sender) {
    (void)sender;
    if (H2V2PVPQuickWndDelegate* delegate = getDelegate()) delegate->showDeckManager();
}

void H2V2PVPQuickLayer::UpdateDeckCard() {
    H2V2PVPQuickWndDelegate* delegate = getDelegate();
    Deck* deck = delegate ? delegate->GetDeckInfo() : nullptr;
    eng::String* name = deck ? deck->getName() : nullptr;
    if (deckName_) deckName_->setString(name ? name->getCString() : "");
    char power[16];
    // Without a deck the power reads 0 while the name is blank.
    std::snprintf(power, sizeof power, "%d", deck ? deck->getPower() : 0);
    if (deckPower_) deckPower_->setString(power);
}

// Moves the counter, its timer, the bar and the toggle together. Each call starts again from zero;
// ending a search also resets the toggle, so callers need not do it.
void H2V2PVPQuickLayer::onContextUpdate(bool searching) {
    matchingSeconds_ = 0.0f;
    if (searching) {
        schedule(schedule_selector(H2V2PVPQuickLayer::OnUpdateTime), 1.0f);
        if (matchingBar_) matchingBar_->runAction(eng::ScaleTo::create(0.1f, 1.0f, 1.0f));
        return;
    }
    // Writes the reset count into the label before the timer stops, so the old number does not
    // stay on the folding bar.
    OnUpdateTime(0.0f);
    unschedule(schedule_selector(H2V2PVPQuickLayer::OnUpdateTime));
    if (matchingBar_) matchingBar_->runAction(eng::ScaleTo::create(0.1f, 1.0f, 0.0f));
    if (startToggle_) startToggle_->setSelectedIndex(0);
}

void H2V2PVPQuickLayer::OnUpdateTime(float dt) {
    matchingSeconds_ = twovtwo::nextMatchingSeconds(matchingSeconds_, dt);
    auto* label =
        matchingBar_ ? dynamic_cast<eng::LabelTTF*>(matchingBar_->getChildByTag(kQuickSecondsTag)) : nullptr;
    if (!label) return;
    char text[16];
    // The count is kept as a float and shown without its fraction: 7.9 appears as 7.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(matchingSeconds_));
    label->setString(text);
}

void H2V2PVPQuickLayer::updateScore() {
    auto* label = panel_ ? dynamic_cast<eng::LabelTTF*>(panel_->getChildByTag(kQuickScoreTag)) : nullptr;
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", Hero::getInstance()->getPropNum(47));
    label->setString(text);
}

std::string H2V2PVPQuickLayer::getPVPScoreState(int localHour) {
    // Both ends are included, so the state holds from 03:00 to 07:59: hour 2 gives "ScoreTime", 3
    // and 7 give "NoScoreTime", 8 gives "ScoreTime" again. The result is a key for the localized
    // text, not the text itself.
    return localHour >= 3 && localHour <= 7 ? "NoScoreTime" : "ScoreTime";
}

std::string H2V2PVPQuickLayer::getPVPScoreState() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses the device's time zone and fills the caller's own struct, not the static one that
    // localtime shares between calls.
    localtime_r(&now, &local);
    return getPVPScoreState(local.tm_hour);
}

void H2V2PVPQuickLayer::OnUpdateScoreState(float dt) {
    (void)dt;
    auto* label = panel_ ? dynamic_cast<eng::LabelTTF*>(panel_->getChildByTag(kQuickScoreStateTag)) : nullptr;
    if (label) label->setString(HLocalizedStringGetter::getStringByKey(getPVPScoreState().c_str()));
}

// ---- Mediator ----

H2V2PVPQuickMediator::H2V2PVPQuickMediator(H2V2PVPQuickLayer* layer)
    : HBaseMediator(NAME, layer), layer_(layer) {
    // The mediator holds its own reference, so layer_ stays valid until the destructor even when
    // the screen has left the scene.
    if (layer_) layer_->retain();
}

H2V2PVPQuickMediator::~H2V2PVPQuickMediator() {
    // The delayed close captures a bare pointer to this mediator, so it is cancelled before the
    // object goes.
    if (eng::Node* root = HBaseLayer::getRootNode())
        eng::Director::getInstance()->getScheduler()->unschedule(kCloseKey, root);
    // Clears the delegate only if it is still this mediator; one that has since taken its place is
    // left connected. The layer is released last because it is used here.
    if (layer_ && layer_->getDelegate() == this) layer_->setDelegate(nullptr);
    eng::safeRelease(layer_);
}

std::vector<std::string> H2V2PVPQuickMediator::listNotificationInterests() {
    return {"DECK_REAL_UPDATE"};
}

void H2V2PVPQuickMediator::handleNotification(mvc::Notification* notification) {
    // A deck change while the screen is away needs no work, since showing it again reads the deck
    // anew.
    if (notification && notification->getName() == "DECK_REAL_UPDATE" && layer_ && layer_->isShowUI())
        layer_->UpdateDeckCard();
}

void H2V2PVPQuickMediator::onRegister() {
    // Until registration the layer has no delegate, and its buttons do nothing beyond their own
    // effects.
    if (layer_) layer_->setDelegate(this);
}

void H2V2PVPQuickMediator::sendOperation(int operation) {
    auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
    if (!socket) return;
    char buffer[256];
    std::memset(buffer, 0, sizeof buffer);
    // Four 16-bit fields, of which only the last varies: 1 from Start and 2 from Cancel.
    const unsigned short fields[4] = {14, 19, 1, static_cast<unsigned short>(operation)};
    for (int i = 0; i < 4; ++i) {
        // Writes the low byte first whatever the machine's own byte order. Operation 2 gives the
        // bytes 14 0 19 0 1 0 2 0.
        buffer[2 * i] = static_cast<char>(fields[i] & 0xff);
        buffer[2 * i + 1] = static_cast<char>(fields[i] >> 8);
    }
    socket->SendData(buffer, 8);
}

void H2V2PVPQuickMediator::Start() {
    // Once Exit has begun no operation is sent, so a late press cannot start a search in a zone
    // being left.
    if (!leaving_) sendOperation(1);
}

void H2V2PVPQuickMediator::Cancel() {
    if (!leaving_) sendOperation(2);
}

void H2V2PVPQuickMediator::Exit() {
    if (leaving_) return;
    // Set before the notification goes out, so an Exit called again from one of its handlers
    // returns at once.
    leaving_ = true;
    facade()->sendNotification("REQ_LEAVE_ZONE");
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) {
        // With no root node to schedule on, the close happens right away. It may destroy this
        // mediator, so no member may be touched afterwards.
        HRoomScreenFactory::close(NAME);
        return;
    }
    // The screen and this mediator go on the next frame, out of the button's callback; only this mediator
    // if it is still the one registered.
    H2V2PVPQuickMediator* self = this;
    eng::Director::getInstance()->getScheduler()->schedule(
        [self](float) {
            // Compares addresses only, without reading through self, so a newer mediator
            // registered under the same name is not closed by mistake.
            if (facade()->retrieveMediator(NAME) == self) HRoomScreenFactory::close(NAME);
        },
        root, kCloseKey, 0.0f, 0, 0.0f, false);
}

Deck* H2V2PVPQuickMediator::GetDeckInfo() {
    HCardPartProxy* cards = cardProxy();
    // Null without the proxy; UpdateDeckCard then shows a blank name and 0.
    return cards ? cards->defaultDeck() : nullptr;
}

void H2V2PVPQuickMediator::showDeckManager() {
    // The deck list travels as the notification's body; without the proxy nothing is sent.
    if (HCardPartProxy* cards = cardProxy())
        facade()->sendNotification("DECK_GET_DECKITEMS", cards->getDecks());
}
