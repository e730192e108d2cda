/*
 * Runs the one-on-one match room: a panel with a start/cancel toggle, the hero's score, the chosen
 * deck and a folding panel that counts the waiting seconds. A press is checked locally, handed to
 * the delegate and leaves the toggle disabled until an update from outside enables it again. The
 * room's state, not the press, opens or folds the matching panel. The matching flag and the
 * counter outlive the nodes, so a rebuilt screen can pick up a running match.
 */
#include "Game/View/Rooms/HPVPRoomLayer.h"

#include <ctime>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/Room.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace {

constexpr int kScoreProperty = 46;
constexpr int kEnergy = 2;
constexpr float kMatchingWrap = 99.0f;
constexpr float kScoreRuleSeconds = 10.0f;
constexpr float kPanelSeconds = 0.1f;
const eng::Color3B kPale(255, 255, 155);
const eng::Color3B kPressed(129, 129, 129);

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// Null when no such proxy is registered; callers have to check.
HCardPartProxy* deckProxy() {
    return dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
}

// Takes a localization key, not the text to show.
void toast(const char* key) {
    facade()->sendNotification("FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey(key)), "");
}

// A picture button whose pressed face is the same picture tinted grey.
eng::MenuItemSprite* pictureItem(const char* picture, const eng::MenuItem::Callback& callback) {
    // Two separate sprites, because the tint on the pressed face must not reach the normal one. A
    // picture that fails to load yields null, so callers test the result before placing the
    // button.
    eng::Sprite* normal = eng::Sprite::create(picture);
    eng::Sprite* pressed = eng::Sprite::create(picture);
    if (!normal || !pressed) return nullptr;
    pressed->setColor(kPressed);
    return eng::MenuItemSprite::create(normal, pressed, nullptr, callback);
}

}  // namespace

HPVPRoomLayer* HPVPRoomLayer::create() {
    return eng::initAndAutorelease(new HPVPRoomLayer(), &HPVPRoomLayer::init);
}

HPVPRoomLayer::~HPVPRoomLayer() {
    // Covers a layer destroyed without removeUI; after removeUI the timer flag is already down and
    // this returns at once.
    stopTimer();
    unschedule(schedule_selector(HPVPRoomLayer::OnUpdateScoreState));
}

void HPVPRoomLayer::showUI() {
    // A second call while shown does nothing, so the panel and its schedules are not doubled.
    if (isShowUI()) return;
    HRoomLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    // Starts fully transparent and fades to an alpha of 120 within a second; order -1 keeps it
    // behind the panel, which has order 1.
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    addChild(dim, -1);
    dim->runAction(eng::FadeTo::create(1.0f, 120));
    CreateGameUI();
    HConfig::getInstance()->setInHall(0);
}

void HPVPRoomLayer::removeUI() {
    // Also lowers the running flag, without which startTimer would refuse to schedule after a
    // rebuild. matching_ and matchingTime_ are deliberately left alone, since CreateGameUI reads
    // them.
    stopTimer();
    unschedule(schedule_selector(HPVPRoomLayer::OnUpdateScoreState));
    if (toggle_) toggle_->setSelectedIndex(kStartFace);
    removeAllChildrenWithCleanup(true);
    // The nodes may be gone once their parent lets go of them, and later updates test these
    // pointers before use.
    panel_ = nullptr;
    matchingPanel_ = nullptr;
    toggle_ = nullptr;
    deckName_ = nullptr;
    deckPower_ = nullptr;
    HRoomLayer::removeUI();
}

void HPVPRoomLayer::CreateGameUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* panel = eng::Sprite::create("pvp_1v1_bg.png");
    // Without the background nothing else is built; the member pointers stay null and the update
    // methods skip them.
    if (!panel) return;
    panel_ = panel;
    panel_->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(panel_, 1, kPanelTag);
    const eng::Size size = panel_->getContentSize();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0, 0));
    panel_->addChild(menu, 3, kMenuTag);

    // The faces carry no callback of their own, as the toggle around them handles the press.
    eng::MenuItemSprite* start = pictureItem("pvp_1v1_start.png", nullptr);
    eng::MenuItemSprite* cancel = pictureItem("pvp_cancel_btn.png", nullptr);
    if (start && cancel) {
        cancel->setScale(0.6f);
        // The order of the faces fixes the indices that OnStart and onContextUpdate compare and
        // set: start first, cancel second.
        toggle_ = eng::MenuItemToggle::createWithCallback([this](eng::Ref* sender) { OnStart(sender); },
                                                          {start, cancel});
        toggle_->setPosition(eng::Point(size.width / 2, size.height * 0.2f));
        menu->addChild(toggle_, 1, kStartTag);
    }

    HCommonFun::addLabelInNodeW(panel_, 2, kScoreRuleLabelTag, eng::Point(size.width / 2, size.height - 40),
                                HLocalizedStringGetter::getStringByKey(getPVPScoreState()), "Arial", 24, 0,
                                eng::Color3B(255, 246, 0));
    // The rule depends on the hour, so the label is checked again every ten seconds and may lag a
    // change of hour by about that long.
    schedule(schedule_selector(HPVPRoomLayer::OnUpdateScoreState), kScoreRuleSeconds);

    if (eng::Sprite* matching = eng::Sprite::create("pvp_matching_bg.png")) {
        matchingPanel_ = matching;
        matching->setPosition(eng::Point(size.width / 2, size.height / 2));
        // Folded flat, and its labels with it, until a room state scales it open.
        matching->setScaleY(0.0f);
        panel_->addChild(matching, 5, kMatchingPanelTag);
        const eng::Size m = matching->getContentSize();
        HCommonFun::addLabelInNodeW(matching, 1, 0, eng::Point(m.width / 2, m.height * 0.65f),
                                    HLocalizedStringGetter::getStringByKey("Matching"), "Arial", 32, 0, kPale);
        HCommonFun::addLabelInNodeW(matching, 1, kTimerLabelTag, eng::Point(m.width / 2, m.height * 0.3f), "0",
                                    "Arial", 32, 0, eng::Color3B(255, 155, 0));
    }

    HCommonFun::addLabelInNodeW(panel_, 2, kRoomScoreLabelTag, eng::Point(size.width * 0.75f, size.height * 0.66f),
                                std::to_string(Hero::getInstance()->getPropNum(kScoreProperty)).c_str(), "Arial",
                                24, 0, kPale);

    deckName_ = HCommonFun::addLabelInNodeW(panel_, 2, kDeckNameTag,
                                            eng::Point(size.width * 0.3f, size.height * 0.66f), "", "Arial", 24,
                                            0, kPale);
    deckPower_ = HCommonFun::addLabelInNodeW(panel_, 2, kDeckPowerTag,
                                             eng::Point(size.width * 0.3f, size.height * 0.48f), "0", "Arial",
                                             24, 0, kPale);
    // Has to come after both deck labels exist, because it fills them.
    UpdateDeckCard();

    if (eng::MenuItemSprite* change =
            pictureItem("pvp_1v1_taopaigenghuan.png", [this](eng::Ref* sender) { OnChangeCard(sender); })) {
        change->setPosition(eng::Point(size.width * 0.72f, size.height * 0.48f));
        menu->addChild(change, 1, kChangeDeckTag);
    }
    if (eng::MenuItemSprite* close =
            pictureItem("task_btn_close_n.png", [this](eng::Ref* sender) { OnExit(sender); })) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(size.width - c.width / 2, size.height - c.height / 2));
        menu->addChild(close, 1, kCloseTag);
    }

    // Rebuilt while matching: the panel stays open and the counter goes on.
    if (matching_) {
        // Set at once instead of animated, since the player already had the panel open.
        if (matchingPanel_) matchingPanel_->setScale(1.0f);
        if (toggle_) toggle_->setSelectedIndex(kCancelFace);
        refreshTimerLabel();
        startTimer();
    }
}

// Returns a localization key chosen by the local hour alone: 12:59 is hour 12 and gives the double
// key, 13:00 gives the ordinary one.
const char* HPVPRoomLayer::getPVPScoreState() {
    const std::time_t now = static_cast<std::time_t>(eng::Clock::microseconds() / 1000000);
    switch (eng::Clock::localTime(now).tm_hour) {
        case 0:
        case 11:
        case 12:
        case 19:
        case 20:
        case 23: return "ScoreDoubleTime";
        default: return "ScoreTime";
    }
}

void HPVPRoomLayer::OnUpdateScoreState(float seconds) {
    (void)seconds;
    auto* label = panel_ ? dynamic_cast<eng::LabelTTF*>(panel_->getChildByTag(kScoreRuleLabelTag)) : nullptr;
    if (label) label->setString(HLocalizedStringGetter::getStringByKey(getPVPScoreState()));
}

void HPVPRoomLayer::OnStart(eng::Ref* sender) {
    (void)sender;
    if (!toggle_) return;
    HRoomWndDelegate* delegate = getDelegate();
    // The toggle has already flipped when this runs, so the face now showing is the opposite of
    // the one pressed.
    if (toggle_->getSelectedIndex() == kStartFace) {
        // The player pressed cancel.
        if (!delegate) return;
        toggle_->setEnabled(false);
        delegate->Cancel();
        return;
    }
    // Refused: the toggle goes back to start.
    auto refuse = [this] {
        if (toggle_) toggle_->setSelectedIndex(kStartFace);
    };
    if (Hero::getInstance()->getNoSaveData(kEnergy) < 1) {
        toast("BattleTip");
        refuse();
        return;
    }
    HCardPartProxy* decks = deckProxy();
    Deck* deck = decks ? decks->defaultDeck() : nullptr;
    if (!deck || !delegate) {
        refuse();
        return;
    }
    // Deck 0 may be completed automatically, either when it is marked invalid or when it is not
    // yet full. Any other deck is never edited here: with a zero mark it goes on as it is, and
    // otherwise its items are requested and the start is refused. Deck 3 marked invalid therefore
    // ends in the toast.
    if (deck->getInvalid() == 0) {
        if (deck->getID() == 0 && !deck->isMaxNum()) decks->autoEditCard();
    } else if (deck->getID() == 0) {
        decks->autoEditCard();
    } else {
        facade()->sendNotification("DECK_GET_DECKITEMS", decks->getDecks(), "");
        toast("DefaultDeckError");
        refuse();
        return;
    }
    // No second ready request until the server answers.
    toggle_->setEnabled(false);
    delegate->Start();
}

void HPVPRoomLayer::OnExit(eng::Ref* sender) {
    // Stops a second tap from asking the delegate to exit again.
    if (auto* item = dynamic_cast<eng::MenuItem*>(sender)) item->setEnabled(false);
    if (HRoomWndDelegate* delegate = getDelegate()) delegate->Exit();
    HSoundHelper::playSoundEffect(28);
}

void HPVPRoomLayer::OnChangeCard(eng::Ref* sender) {
    (void)sender;
    if (HRoomWndDelegate* delegate = getDelegate()) delegate->showDeckManager();
}

void HPVPRoomLayer::onContextUpdate(Room* room) {
    if (!room) return;
    // Any room update counts as the answer to a pending start or cancel, so presses are accepted
    // again before the state is looked at.
    takePresses();
    const int state = room->getState();
    // Each update restarts the count, so a move from state 1 to state 2 shows 0 again while the
    // timer keeps running.
    matchingTime_ = 0.0f;
    if (state == 1 || state == 2) {
        matching_ = true;
        refreshTimerLabel();
        startTimer();
        if (matchingPanel_) {
            // Ends a fold still in progress, which would otherwise compete with the opening over
            // the same scale.
            matchingPanel_->stopAllActions();
            matchingPanel_->runAction(eng::ScaleTo::create(kPanelSeconds, 1.0f));
        }
        return;
    }
    matching_ = false;
    refreshTimerLabel();
    stopTimer();
    if (matchingPanel_) {
        matchingPanel_->stopAllActions();
        // Only the height shrinks; the width stays at 1, matching the folded shape the panel is
        // created with.
        matchingPanel_->runAction(eng::ScaleTo::create(kPanelSeconds, 1.0f, 0.0f));
    }
    // Other states outside matching leave the toggle on the face it has.
    if (state == 0 && toggle_) toggle_->setSelectedIndex(kStartFace);
}

void HPVPRoomLayer::OnUpdateTime(float seconds) {
    matchingTime_ += seconds;
    // At 98.0 a tick of 1.0 reaches 99.0 and drops to 0, so the label never shows more than 98.
    if (matchingTime_ >= kMatchingWrap) matchingTime_ = 0.0f;
    refreshTimerLabel();
}

void HPVPRoomLayer::refreshTimerLabel() {
    auto* label =
        matchingPanel_ ? dynamic_cast<eng::LabelTTF*>(matchingPanel_->getChildByTag(kTimerLabelTag)) : nullptr;
    // The cast cuts off the fraction: 12.9 is shown as 12.
    if (label) label->setString(std::to_string(static_cast<int>(matchingTime_)));
}

void HPVPRoomLayer::startTimer() {
    // The flag allows repeated calls from room updates and rebuilds without scheduling the tick
    // twice.
    if (timerRunning_) return;
    timerRunning_ = true;
    schedule(schedule_selector(HPVPRoomLayer::OnUpdateTime), 1.0f);
}

void HPVPRoomLayer::stopTimer() {
    if (!timerRunning_) return;
    timerRunning_ = false;
    unschedule(schedule_selector(HPVPRoomLayer::OnUpdateTime));
}

void HPVPRoomLayer::takePresses() {
    if (toggle_) toggle_->setEnabled(true);
}

void HPVPRoomLayer::UpdateDeckCard() {
    HRoomWndDelegate* delegate = getDelegate();
    Deck* deck = delegate ? delegate->GetDeckInfo() : nullptr;
    eng::String* name = deck ? deck->getName() : nullptr;
    // A deck without a name leaves the old text standing, while no deck at all clears it; the
    // power below is written in both cases, as 0 without a deck.
    if (deckName_ && (name || !deck)) deckName_->setString(name ? name->getCString() : "");
    if (deckPower_) deckPower_->setString(std::to_string(deck ? deck->getPower() : 0));
}

void HPVPRoomLayer::ResetGameUI(Room* room) {
    (void)room;
    // The screen must be taken down first, as showUI returns early while it is shown. A match in
    // progress reappears with its panel open and its count kept.
    removeUI();
    showUI();
}

void HPVPRoomLayer::onUpdataStartBatter() {
    // This answer brings no room state, so only the toggle is released; the panel and counter stay
    // as they are.
    takePresses();
}

void HPVPRoomLayer::onUpdateFuBenNubAndFuBenMengPiaoNub() {
    takePresses();
}

void HPVPRoomLayer::updateScore() {
    // Looked up by tag on each call, so a score arriving while the panel is not built is skipped;
    // CreateGameUI reads the current value anyway.
    auto* label = panel_ ? dynamic_cast<eng::LabelTTF*>(panel_->getChildByTag(kRoomScoreLabelTag)) : nullptr;
    if (label) label->setString(std::to_string(Hero::getInstance()->getPropNum(kScoreProperty)));
}
