/*
 * Runs the control bar of a battle: the hand of cards, the rune button, the menus, the counters
 * and the dialogs. Calls such as addOneCard, updateCardCD and setEndBoutMenuEnable bring state in,
 * while touches and menu callbacks report out through the delegate, which may be null. The order
 * of cards_ is the slot order of the hand; selected_, selectedNo_, rootOut_ and playAllowed_
 * together decide what a touch means. showUI must run before cards are added, since it builds the
 * nodes that the other methods find again by tag. HBattleCardLayer clips cards while they are
 * being drawn into the hand.
 */
#include "Game/View/Battle/HBattleControlLayer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Battle/HBattleGraveLayer.h"
#include "Game/View/Battle/HCreatureCardInfoLayer.h"
#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// Resting scale of a card in the hand. slotCentre relies on it too: its factor 0.45 is half of
// 0.9, so the two must change together.
constexpr float kHandScale = 0.9f;
constexpr float kLift = 30.0f;
// Card number reported to the delegate when nothing is selected. It lies outside the numbers in
// use, because 0 and -1 belong to the rune button and hand cards are looked up by positive
// numbers.
constexpr int kNoSelection = -100;
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGold(227, 193, 142);
const eng::Color3B kRed(231, 0, 0);
// The order sets the height of each item when the menu opens, the first one lowest. menuItem also
// uses the list to recognise items that live in the shared menu, and onOtherMenu loops over it
// with a literal 4, so a new entry needs a change there as well.
const int kOtherItems[4] = {HBattleControlLayer::kAutoEndTag, HBattleControlLayer::kSurrenderTag,
                            HBattleControlLayer::kGraveTag, HBattleControlLayer::kRootOutTag};

// Gives an empty string when the config centre, the row or its description is null, so callers can
// use the result without a check.
std::string stringRes(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* row = centre ? centre->getStringResInfoOf(id) : nullptr;
    return row && row->getContentDes() ? row->getContentDes()->str() : std::string();
}

// Meant for short literal patterns with one integer; snprintf cuts the result at 63 characters.
// format("(%d)", 9) gives "(9)".
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Replaces the first "%d" of a localized text by the value (texts come from data: no printf on them).
std::string withNumber(const std::string& text, int value) {
    // With the text "Use %d gold" and the value 50 the result is "Use 50 gold". A text without
    // "%d" comes back unchanged, and a second "%d" would stay as it is.
    std::string out = text;
    const std::size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(value));
    return out;
}

// The key is the actor's id itself, so several actors on one device each keep their own
// auto-battle choice.
std::string autoChoiceKey() { return std::to_string(Hero::getInstance()->getActorDBID()); }

eng::MenuItemSprite* pictureItem(const char* file, eng::Ref* target, eng::SEL_MenuHandler selector) {
    return HCommonFun::getScaleMenuItemSprite(file, nullptr, nullptr, target, selector);
}

// The two pictures get no target of their own, so a tap is reported once, by the toggle. If either
// picture can't be made the result is null, which the callers in showUI skip.
eng::MenuItemToggle* toggleItem(const char* first, const char* second, eng::Ref* target,
                                eng::SEL_MenuHandler selector) {
    eng::MenuItemSprite* a = pictureItem(first, nullptr, nullptr);
    eng::MenuItemSprite* b = pictureItem(second, nullptr, nullptr);
    if (!a || !b) return nullptr;
    return eng::MenuItemToggle::createWithTarget(target, selector, a, b, nullptr);
}

}  // namespace

HBattleCardLayer* HBattleCardLayer::create() {
    auto* layer = new HBattleCardLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Limits drawing to a strip as wide as the window and 174 points high, starting at this layer's
// origin. A newly drawn card starts above the strip and so seems to slide in from behind its edge.
void HBattleCardLayer::visit() {
    eng::GLView* view = eng::GLView::getInstance();
    if (!view || !isVisible()) {
        eng::Layer::visit();
        return;
    }
    const eng::Point origin = convertToWorldSpace(eng::Point(0.0f, 0.0f));
    view->setScissorInPoints(eng::Rect(origin.x, origin.y, eng::Director::getInstance()->getWinSize().width, 174.0f));
    eng::Layer::visit();
    // The scissor is global drawing state: left on, it would also cut whatever is drawn after this
    // layer.
    view->disableScissor();
}

HBattleControlLayer* HBattleControlLayer::create() {
    return eng::initAndAutorelease(new HBattleControlLayer(), &HBattleControlLayer::init);
}

HBattleControlLayer::~HBattleControlLayer() {
    eng::safeRelease(cards_);
    eng::safeRelease(selected_);
}

bool HBattleControlLayer::init() {
    if (!HBaseLayer::init()) return false;
    setCardArray(eng::Array::create());
    // Scheduled once here and not in showUI, so it can tick while the UI is not shown; onFrame
    // therefore checks isShowUI before it draws the turn countdown.
    schedule(schedule_selector(HBattleControlLayer::onFrame), 1.0f / 60.0f);
    return true;
}

void HBattleControlLayer::setCardArray(eng::Array* cards) {
    // The new array is retained before the old one is released, so passing the array already held
    // can't destroy it in between.
    if (cards) cards->retain();
    eng::safeRelease(cards_);
    cards_ = cards;
}

// Holds its own reference to the card, in the same retain-then-release order as setCardArray, so
// the selected card outlives its removal from the hand or the scene until the selection is
// cleared. Neither selectedNo_ nor the delegate is touched; callers handle those.
void HBattleControlLayer::setSelectedCard(HCardSprite* card) {
    if (card) card->retain();
    eng::safeRelease(selected_);
    selected_ = card;
}

// Adds half of the card's size at hand scale to a margin of 1 point on the left and 10 below. For
// a card of 100 by 140 points, slot 0 lies at (46, 73), and each further slot moves right by
// kSlotWidth.
eng::Point HBattleControlLayer::slotCentre(int slot, const eng::Size& size) {
    return eng::Point(1.0f + 0.45f * size.width + slot * kSlotWidth, 10.0f + 0.45f * size.height);
}

// Finds an item by its tag through the menu that holds it. A single item sits in a menu with the
// same tag, so one tag serves for both steps; the four "other" items sit together in the menu
// tagged kAutoEndTag. Returns null when the item was never created, as with a picture that could
// not be made, so callers must check.
eng::MenuItem* HBattleControlLayer::menuItem(int tag) const {
    eng::Node* menu = getChildByTag(tag);
    if (!menu) {
        // The "other" items share the menu of the toggle's group.
        for (int other : kOtherItems)
            if (other == tag) menu = getChildByTag(kAutoEndTag);
    }
    return menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

void HBattleControlLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // The layer can be shown again after removeUI, so the state of an earlier battle is reset
    // here. elapsed_ must restart at zero as well: reorderCard waits for its first second and
    // playWin passes it on as the battle's length.
    round_ = 0;
    elapsed_ = 0.0f;
    selectedNo_ = -1;
    rootOut_ = beganOnSelected_ = moved_ = playAllowed_ = otherOpen_ = false;
    turnCountdown_ = shuffleCountdown_ = 0.0f;
    leftSeconds_ = 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create(kBackgroundPicture)) {
        background->setAnchorPoint(eng::Point(0.0f, 0.0f));
        background->setPosition(eng::Point(0.0f, 0.0f));
        // A missing background's labelled stand-in spans the bar: the width of the screen, up to the board.
        const eng::Size size = background->getContentSize();
        if (!HCommonFun::isFileExist(kBackgroundPicture) && size.width > 0 && size.height > 0) {
            background->setScaleX(win.width / size.width);
            background->setScaleY(kBoardBottom / size.height);
        }
        addChild(background, 0);
    }
    // The bar point: the right part of the bar, beside the hand.
    const eng::Point bar(win.width - 75.0f, 40.0f);
    // Gives the item and its menu the same tag, which is what menuItem depends on. The menu is put
    // at the origin so that the item's position is also its position in this layer.
    auto addMenu = [this](eng::MenuItem* item, int tag, int depth, const eng::Point& at) {
        if (!item) return;
        item->setTag(tag);
        item->setPosition(at);
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(eng::Point(0.0f, 0.0f));
        addChild(menu, depth, tag);
    };
    eng::MenuItemSprite* endTurn =
        pictureItem("battle_tool_endbout.png", this, menu_selector(HBattleControlLayer::onEndTurnMenu));
    addMenu(endTurn, kEndTurnTag, 3, bar);
    // Stays disabled until setEndBoutMenuEnable(true) opens the player's turn.
    if (endTurn) endTurn->setEnabled(false);
    addMenu(toggleItem("battle_tool_auto_n.png", "battle_tool_auto_s.png", this,
                       menu_selector(HBattleControlLayer::onAIMenu)),
            kAITag, 3, bar + eng::Point(-35.0f, 75.0f));
    const eng::Point otherAt = bar + eng::Point(35.0f, 75.0f);
    addMenu(toggleItem("battle_tool_other.png", "battle_tool_other.png", this,
                       menu_selector(HBattleControlLayer::onOtherMenu)),
            kOtherTag, 5, otherAt);
    // One menu for all four "other" items, filed under kAutoEndTag. The items start stacked on the
    // toggle's own position, hidden and disabled; onOtherMenu slides them out and closeOther
    // brings them back.
    eng::Menu* others = eng::Menu::create();
    others->setPosition(eng::Point(0.0f, 0.0f));
    addChild(others, 1, kAutoEndTag);
    for (int tag : kOtherItems) {
        eng::MenuItem* item = nullptr;
        auto selector = menu_selector(HBattleControlLayer::onOtherItem);
        if (tag == kAutoEndTag)
            item = toggleItem("battle_tool_autoModel_s.png", "battle_tool_autoModel_n.png", this, selector);
        else if (tag == kRootOutTag)
            item = toggleItem("battle_tool_rootup.png", "battle_tool_rootup.png", this, selector);
        else
            item = pictureItem(tag == kSurrenderTag ? "battle_tool_surrender.png" : "battle_tool_zdmudi.png", this,
                               selector);
        if (!item) continue;
        item->setTag(tag);
        item->setPosition(otherAt);
        item->setEnabled(false);
        item->setVisible(false);
        others->addChild(item, 1, tag);
    }
    if (eng::MenuItem* rootOut = menuItem(kRootOutTag)) rootOut->setVisible(false);
    // The counters sit above the toggles, right of the hand.
    const eng::Point counters(win.width - 45.0f, 157.0f);
    HCommonFun::addLabelInNodeW(this, 4, 0, counters + eng::Point(0.0f, 24.0f),
                                HLocalizedStringGetter::getStringByKey("CurrentBout"), "Arial-Bold", 18.0f, 0.0f,
                                kGold, eng::TextHAlignment::Right);
    HCommonFun::addLabelInNodeW(this, 4, kRoundTag, counters + eng::Point(8.0f, 24.0f), "0", "Arial", 22.0f, 0.0f,
                                kWhite, eng::TextHAlignment::Left);
    HCommonFun::addLabelInNodeW(this, 4, 0, counters, HLocalizedStringGetter::getStringByKey("LeftCardNum"),
                                "Arial-Bold", 22.0f, 0.0f, kWhite, eng::TextHAlignment::Right);
    HCommonFun::addLabelInNodeW(this, 4, kDeckTag, counters + eng::Point(8.0f, 0.0f), "0", "Arial-Bold", 22.0f,
                                0.0f, kGold, eng::TextHAlignment::Left);
    HBattleCardLayer* cardLayer = HBattleCardLayer::create();
    cardLayer->setPosition(eng::Point(0.0f, 0.0f));
    addChild(cardLayer, 1, kCardLayerTag);
    // Two separate panels, so that they can be filled and cleared independently: kInfoTag shows
    // creatures, terrain and runes from the board, kDetailTag shows cards of the hand and the
    // auto-battle notices.
    for (int tag : {kInfoTag, kDetailTag}) {
        HCreatureCardInfoLayer* info = HCreatureCardInfoLayer::create();
        info->showUI();
        addChild(info, 15, tag);
    }
    // The saved auto choice is applied after 0.7 seconds. The action carries a tag so that
    // onAIMenu can stop it: if the player taps the toggle earlier, the saved value must not
    // overwrite that tap.
    eng::Action* check = eng::Sequence::create(
        eng::DelayTime::create(0.7f), eng::CallFunc::create([this]() { applyStoredAutoChoice(); }), nullptr);
    check->setTag(kAutoCheckTag);
    runAction(check);
}

// Setting the index only changes the picture, so onAIMenu is called by hand to tell the delegate.
// This happens just for a stored 1; with 0, or no entry, the toggle shows its first picture and
// the delegate hears nothing.
void HBattleControlLayer::applyStoredAutoChoice() {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(menuItem(kAITag));
    if (!toggle) return;
    const int stored = eng::UserDefault::getInstance()->getIntegerForKey(autoChoiceKey().c_str(), 0);
    toggle->setSelectedIndex(stored == 1 ? 1 : 0);
    if (stored == 1) onAIMenu(toggle);
}

void HBattleControlLayer::removeUI() {
    if (!isShowUI()) return;
    // Card actions hold callbacks that use this layer, so they are stopped while the hand still
    // lists the cards; after removeAllObjects they could no longer be reached from here.
    for (eng::Ref* object : *cards_) static_cast<eng::Node*>(object)->stopAllActions();
    cards_->removeAllObjects();
    setSelectedCard(nullptr);
    if (HCreatureCardInfoLayer* detail = infoLayer(kDetailTag)) detail->removeAllCardInfo();
    if (HCreatureCardInfoLayer* info = infoLayer(kInfoTag)) info->removeAllCardInfo();
    unschedule(schedule_selector(HBattleControlLayer::onLeftSecond));
    // Also ends actions run on the layer itself: the delayed auto choice, and the wait in
    // flyCardToPosition for a rune, whose flyCardEnd is then not sent.
    stopAllActions();
    HBaseLayer::removeUI();
}

HCreatureCardInfoLayer* HBattleControlLayer::infoLayer(int tag) {
    return dynamic_cast<HCreatureCardInfoLayer*>(getChildByTag(tag));
}

HBattleFuWenSprite* HBattleControlLayer::getRuneButton() const {
    return dynamic_cast<HBattleFuWenSprite*>(getChildByTag(kRuneTag));
}

// Returns a borrowed pointer, or null if no card in the hand has the number. A caller that takes
// the card out of cards_ and goes on using it has to hold it, as flyCardToPosition does.
HCardSprite* HBattleControlLayer::cardByNo(int cardNo) const {
    for (eng::Ref* object : *cards_) {
        auto* card = static_cast<HCardSprite*>(object);
        if (card->getCardNo() == cardNo) return card;
    }
    return nullptr;
}

void HBattleControlLayer::onFrame(float dt) {
    elapsed_ += dt;
    // The digits are rebuilt on each tick, so the old node goes first. Doing this before the
    // checks below also clears the last digits once the countdown has run out or the UI is hidden.
    if (eng::Node* old = getChildByTag(kCountdownTag)) old->removeFromParentAndCleanup(true);
    if (isShowUI() && turnCountdown_ > 0.0f) {
        // The seconds are read before dt is taken off and the fraction is dropped: 30.0 shows 30,
        // the following ticks show 29, and the last second shows 0.
        const int seconds = static_cast<int>(turnCountdown_);
        turnCountdown_ -= dt;
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        if (eng::RenderTexture* digits = HCommonFun::getNumberRenderTex("battle_countdown_", seconds)) {
            digits->setPosition(eng::Point(win.width / 2.0f, win.height * 0.9f));
            addChild(digits, 5, kCountdownTag);
        }
    }
    // Counts down only while more than one second is left. Starting at 10.0 the label soon reads
    // "(9)"; the tick that takes the value below 1 writes "(0)", and then the label rests. No
    // answer is sent to the delegate from here.
    if (shuffleCountdown_ > 1.0f) {
        shuffleCountdown_ -= dt;
        eng::Node* box = getChildByTag(kShuffleBoxTag);
        auto* label = box ? dynamic_cast<eng::LabelTTF*>(box->getChildByTag(kShuffleCountTag)) : nullptr;
        if (label) label->setString(format("(%d)", static_cast<int>(shuffleCountdown_)));
    }
}

// Opens or closes the player's turn for the whole bar: end-turn button, root-out item, play
// permission, countdown and card effects.
void HBattleControlLayer::setEndBoutMenuEnable(bool on) {
    if (eng::MenuItem* endTurn = menuItem(kEndTurnTag)) endTurn->setEnabled(on);
    if (eng::MenuItem* rootOut = menuItem(kRootOutTag)) {
        rootOut->setVisible(on && otherOpen_);
        // Root-out mode can't outlast the turn; cancelling it also resets its toggle and tells the
        // delegate.
        if (!on && rootOut_) onCancelRootOut();
    }
    playAllowed_ = on;
    HBattleControlLayerDelegate* delegate = getDelegate();
    // The wait time is divided by 1000 to get seconds, so 30000 starts the countdown at 30.
    // Closing the turn sets 0, and the next onFrame then takes the digits away.
    turnCountdown_ = on && delegate ? static_cast<float>(delegate->getWaitTime() / 1000) : 0.0f;
    for (eng::Ref* object : *cards_) {
        auto* card = static_cast<HCardSprite*>(object);
        if (on)
            card->runEffectIfNeed();
        else if (card->getEffectNode())
            card->getEffectNode()->setVisible(false);
    }
}

// Adds a card to the hand, or updates the rune button when the number is 0 or -1. The rune takes
// no slot and doesn't count towards kMaxHand. A card that comes when the hand is full is dropped
// without notice.
void HBattleControlLayer::addOneCard(int cardId, int cooldown, int cardNo, bool animate) {
    if (!isShowUI()) return;
    if (cardNo == 0 || cardNo == -1) {
        HBattleFuWenSprite* rune = getRuneButton();
        if (!rune) {
            rune = HBattleFuWenSprite::create(cardId, cooldown, cardNo);
            if (!rune) return;
            rune->setFuWenDelegate(this);
            rune->setPosition(eng::Point(590.0f, 168.0f));
            rune->setScale(0.8f);
            addChild(rune, 1, kRuneTag);
            rune->showUI();
        }
        // An existing button is reused, so a later call with another rune replaces its id, number
        // and cooldown in place.
        rune->setFuWenId(cardId);
        rune->setCardNo(cardNo);
        rune->updateReadyTime(cooldown);
        return;
    }
    if (cards_->count() >= static_cast<std::size_t>(kMaxHand)) return;
    eng::Node* cardLayer = getChildByTag(kCardLayerTag);
    if (!cardLayer) {
        cardLayer = HBattleCardLayer::create();
        addChild(cardLayer, 1, kCardLayerTag);
    }
    HCardSprite* card = HCardSprite::create(cardId, false, true);
    if (!card) return;
    card->setScale(kHandScale);
    card->setCardNo(cardNo);
    card->updateReadyTime(cooldown < 0 ? 0 : cooldown);
    // The card is not in cards_ yet, so the current count is the index of its slot: with three
    // cards held, it goes to slot 3.
    const eng::Point slot = slotCentre(static_cast<int>(cards_->count()), card->getContentSize());
    if (!animate) {
        card->setPosition(slot);
        addChild(card, 2);
    } else {
        // The card starts 1.2 card heights above its slot. One that is 140 points high has its
        // slot at y 73 and starts at 241, above the 174-point strip of the card layer. Its face
        // stays hidden until the turn-over.
        card->setPosition(slot + eng::Point(0.0f, 1.2f * card->getContentSize().height));
        if (eng::Sprite* face = card->getFace()) face->setVisible(false);
        cardLayer->addChild(card, 2);
        // Slides down, waits, then turns over: the width shrinks to zero, the face is switched on
        // at that moment, and the width grows back. The whole takes 0.75 seconds. The last
        // callback moves the card out of the clipped layer.
        eng::Action* draw = eng::Sequence::create(
            eng::MoveTo::create(0.3f, slot), eng::DelayTime::create(0.1f),
            eng::ScaleTo::create(0.05f, 0.7f * kHandScale, kHandScale),
            eng::ScaleTo::create(0.05f, 0.3f * kHandScale, kHandScale),
            eng::ScaleTo::create(0.05f, 0.0f, kHandScale), eng::CallFuncN::create([](eng::Node* node) {
                if (eng::Sprite* face = static_cast<HCardSprite*>(node)->getFace()) face->setVisible(true);
            }),
            eng::ScaleTo::create(0.1f, 0.5f * kHandScale, kHandScale), eng::ScaleTo::create(0.1f, kHandScale),
            eng::CallFuncN::create([this](eng::Node* node) {
                auto* widget = static_cast<HCardSprite*>(node);
                // Removing the card from its parent drops that parent's reference; the hold keeps
                // it alive until it has been added again.
                eng::ScopedRetain hold(widget);
                // No cleanup here: it would stop the card's actions, including the sequence that
                // is running this callback. The new parent is this layer, which isn't clipped, so
                // a card lifted by a selection is not cut off. Both layers have the same origin,
                // so the position stays valid.
                widget->removeFromParentAndCleanup(false);
                addChild(widget, 2);
                widget->updateCDTimeWithoutAnimation(widget->getcdTime());
                if (playAllowed_) widget->runEffectIfNeed();
            }),
            nullptr);
        // reorderCard looks for this tag to tell whether a card is still being drawn in.
        draw->setTag(kDrawActionTag);
        card->runAction(draw);
    }
    // The card joins the hand at once, even while it is still sliding in, so the next addOneCard
    // counts it and picks the following slot.
    cards_->addObject(card);
}

void HBattleControlLayer::removeCard(int cardNo) {
    HCardSprite* card = cardByNo(cardNo);
    if (!card) return;
    // The selection is dropped while the card is still in the hand, so that dropSelection can
    // switch its effect off and report it to the delegate. Afterwards the card may be freed by
    // removeFromParentAndCleanup and must not be used.
    if (card == selected_) dropSelection();
    cards_->removeObject(card);
    card->removeFromParentAndCleanup(true);
    reorderCard();
}

// Empties the hand without animation. Unlike dropSelection, it clears the selection without
// telling the delegate.
void HBattleControlLayer::clearAllCard() {
    for (eng::Ref* object : *cards_) static_cast<eng::Node*>(object)->removeFromParentAndCleanup(true);
    cards_->removeAllObjects();
    setSelectedCard(nullptr);
    selectedNo_ = -1;
}

// Moves each card to the slot of its index, closing gaps after a removal, and ends by dropping the
// selection. In the first second after showUI it returns at once, so neither of the two happens
// then.
void HBattleControlLayer::reorderCard() {
    if (elapsed_ < 1.0f) return;
    for (std::size_t i = 0; i < cards_->count(); ++i) {
        auto* card = static_cast<HCardSprite*>(cards_->objectAtIndex(i));
        const eng::Point slot = slotCentre(static_cast<int>(i), card->getContentSize());
        // An earlier move would pull towards an outdated slot, so it is stopped before the new one
        // starts.
        card->stopActionByTag(kRelayActionTag);
        // Marks the card as moving: onTouchCard skips it and dropSelection gives it no second
        // move. The flag is cleared by the last step of the sequence below.
        card->setReordering(true);
        // A card still being drawn slides for 0.3 seconds to the slot it was given. Waiting 0.5
        // lets that slide finish, so two moves don't compete for the position.
        const float delay = card->getActionByTag(kDrawActionTag) ? 0.5f : 0.0f;
        eng::Action* move = eng::Sequence::create(
            eng::DelayTime::create(delay), eng::MoveTo::create(0.2f, slot),
            eng::CallFuncN::create([](eng::Node* node) { static_cast<HCardSprite*>(node)->setReordering(false); }),
            nullptr);
        move->setTag(kRelayActionTag);
        card->runAction(move);
    }
    // Comes after the loop on purpose: the cards are now marked as reordering, so a selected card
    // goes back by the move above and only loses its effect here.
    dropSelection();
}

// Clears the selection and reports that to the delegate, even if nothing was selected. Root-out
// mode is left as it is, which is the main difference from putBackSelected.
void HBattleControlLayer::dropSelection() {
    if (selected_) {
        selected_->runSelectedEffect(false);
        const int index = static_cast<int>(cards_->indexOfObject(selected_));
        if (index >= 0 && !selected_->getReordering())
            selected_->runAction(eng::MoveTo::create(0.1f, slotCentre(index, selected_->getContentSize())));
    }
    setSelectedCard(nullptr);
    selectedNo_ = -1;
    if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onSelectedCard(0, 0, kNoSelection);
}

// Used when the player changes his mind: the card returns to its slot at hand scale, root-out mode
// ends, and the delegate is told that nothing is selected.
void HBattleControlLayer::putBackSelected() {
    if (selected_) {
        const int index = static_cast<int>(cards_->indexOfObject(selected_));
        if (index >= 0)
            selected_->runAction(eng::Spawn::create(
                eng::MoveTo::create(0.1f, slotCentre(index, selected_->getContentSize())),
                eng::ScaleTo::create(0.1f, kHandScale), nullptr));
        selected_->runSelectedEffect(false);
        setSelectedCard(nullptr);
    }
    if (rootOut_) onCancelRootOut();
    selectedNo_ = -1;
    if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onSelectedCard(0, 0, kNoSelection);
}

void HBattleControlLayer::openDetail(HCardSprite* card) {
    if (HCreatureCardInfoLayer* detail = infoLayer(kDetailTag)) {
        // Raises the panel from depth 15 to 150, above the dialogs at 20 and the effects at 30.
        reorderChild(detail, 150);
        detail->showCardInfo(card->getCardId(), card->getPosition(), nullptr);
    }
}

bool HBattleControlLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isShowUI()) return false;
    const eng::Point point = touch->getLocation();
    moved_ = false;
    // Remembered for onTouchEnded: the detail panel opens when a touch both starts and ends on the
    // card that was already selected, not when this touch is the one that selects it.
    beganOnSelected_ = selected_ && HCommonFun::isHitSprite(selected_, point);
    if (point.y > kBoardBottom && selectedNo_ != -1)
        if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->showMapTouchedEffect(point);
    return false;
}

void HBattleControlLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isShowUI()) return;
    moved_ = true;
    const eng::Point point = touch->getLocation();
    // kBoardBottom divides the screen: above it the touch belongs to the board, below it to the
    // hand. During root-out a drag over the board gives no map effect.
    if (point.y > kBoardBottom) {
        if (!rootOut_)
            if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->showMapTouchedEffect(point);
    } else {
        onTouchCard(point, true);
    }
}

void HBattleControlLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isShowUI()) return;
    // The delegate is called below and may remove this layer in response; the hold keeps the
    // object alive until the method has finished with its fields.
    eng::ScopedRetain hold(this);
    const eng::Point point = touch->getLocation();
    if (beganOnSelected_ && selected_ && HCommonFun::isHitSprite(selected_, point)) openDetail(selected_);
    HBattleControlLayerDelegate* delegate = getDelegate();
    // The board is asked first. If it uses the touch, the hand ignores it; otherwise the touch may
    // pick a card, or put the selected one back.
    const bool played = delegate && delegate->onMapClicked(point);
    if (played) {
        // In root-out mode the selection and the mode stay as they are after a successful click,
        // so the player can go on choosing targets.
        if (!rootOut_) {
            if (selected_) selected_->runSelectedEffect(false);
            setSelectedCard(nullptr);
            selectedNo_ = -1;
        }
    } else if (selectedNo_ != -1 || selected_) {
        onTouchCard(point, false);
    } else if (point.y <= kBoardBottom) {
        onTouchCard(point, false);
    }
    // Reported after the local state is cleared. The delegate is fetched again, since the click it
    // has just handled may have changed it.
    if (!rootOut_ && getDelegate() && played) getDelegate()->onSelectedCard(0, 0, kNoSelection);
    beganOnSelected_ = false;
    moved_ = false;
}

// Picks, switches or puts back a card. A tap on an empty place puts the selected card back; a drag
// there changes nothing. With a selection present, a tap on a card that can't be played just puts
// the old one back, and a second tap opens its detail.
void HBattleControlLayer::onTouchCard(const eng::Point& point, bool moving) {
    HCardSprite* found = nullptr;
    // Searched from the last card to the first, so where two cards overlap the one with the higher
    // index is found. Cards on the way to a new slot, or without a parent, can't be picked.
    for (std::size_t i = cards_->count(); i-- > 0;) {
        auto* card = static_cast<HCardSprite*>(cards_->objectAtIndex(i));
        if (card->getReordering() || !card->getParent()) continue;
        if (HCommonFun::isHitSprite(card, point)) {
            found = card;
            break;
        }
    }
    // While dragging, only a card without cooldown may take over the selection; gaps and cooling
    // cards leave the current one alone.
    if (moving && (!found || found->getcdTime() > 0)) return;
    if (found && found == selected_) return;
    // Both are tested because a selected rune has a number in selectedNo_ but no card in
    // selected_.
    const bool hadSelection = selected_ != nullptr || selectedNo_ != -1;
    if (hadSelection) putBackSelected();
    if (!found) return;
    if (playAllowed_ && found->getcdTime() < 1) {
        const int index = static_cast<int>(cards_->indexOfObject(found));
        found->stopActionByTag(kRelayActionTag);
        found->runAction(eng::Spawn::create(
            eng::MoveTo::create(0.1f, slotCentre(index, found->getContentSize()) + eng::Point(0.0f, kLift)),
            eng::ScaleTo::create(0.1f, kHandScale), nullptr));
        // Cards are added at depth 2, so depth 3 draws the picked one above its neighbours.
        if (found->getParent()) found->getParent()->reorderChild(found, 3);
        found->runSelectedEffect(true);
        setSelectedCard(found);
        selectedNo_ = found->getCardNo();
        // Covers root-out without a previous selection; with one, putBackSelected has already
        // ended the mode. It runs before onSelectedCard, so the delegate hears of the new card
        // last.
        if (rootOut_) onCancelRootOut();
        if (HBattleControlLayerDelegate* delegate = getDelegate())
            delegate->onSelectedCard(found->getCardId(), found->getcdTime(), found->getCardNo());
    } else if (!moved_ && !hadSelection) {
        openDetail(found);
    }
}

// Plays the flight of a used card and reports its end by flyCardEnd. Positive numbers mean a card
// of the hand, others the rune button. If neither is found, the end is reported at once with
// knownId, so a delegate waiting for it isn't held up.
void HBattleControlLayer::flyCardToPosition(int cardNo, const eng::Point& point, int knownId) {
    HBattleControlLayerDelegate* delegate = getDelegate();
    if (cardNo > 0) {
        HCardSprite* card = cardByNo(cardNo);
        if (!card) {
            // Not in the hand (never shown): the flight ends at once.
            if (delegate) delegate->flyCardEnd(knownId);
            reorderCard();
            return;
        }
        if (card == selected_) {
            // Cleared by hand, without dropSelection, which would start a move back to the slot
            // and work against the flight.
            setSelectedCard(nullptr);
            selectedNo_ = -1;
        }
        eng::ScopedRetain hold(card);
        // Taken out of the hand before reorderCard runs, so the remaining cards close the gap and
        // the flying card gets no move to a slot. Its parent keeps it in the scene until the
        // flight ends.
        cards_->removeObject(card);
        card->stopAllActions();
        card->setcdTime(99);
        card->runSelectedEffect(false);
        if (card->getEffectNode()) card->getEffectNode()->setVisible(false);
        card->setOpacity(255);
        HCardModel* model = card->getCardModel();
        // The card is hidden but the sequence still runs, so flyCardEnd comes after the same 0.2
        // seconds.
        if (model && model->getType() == 2) card->setVisible(false);
        const int cardId = card->getCardId();
        card->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpTo::create(0.2f, point, 30.0f, 1), eng::ScaleTo::create(0.2f, 0.52f),
                               eng::FadeOut::create(0.2f), nullptr),
            eng::CallFuncN::create([this, cardId](eng::Node* node) {
                if (HBattleControlLayerDelegate* d = getDelegate()) d->flyCardEnd(cardId);
                node->removeFromParentAndCleanup(true);
            }),
            nullptr));
    } else {
        HBattleFuWenSprite* rune = getRuneButton();
        if (rune && rune->getCardNo() == cardNo) {
            const int runeId = rune->getFuWenId();
            // The button stays where it is, so there is only a wait of 0.6 seconds, run on the
            // layer. The id is copied now because addOneCard may give the button another rune in
            // the meantime.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::CallFunc::create([this, runeId]() {
                                                if (HBattleControlLayerDelegate* d = getDelegate())
                                                    d->flyCardEnd(runeId);
                                            }),
                                            nullptr));
        } else if (delegate) {
            delegate->flyCardEnd(knownId);
        }
    }
    reorderCard();
}

void HBattleControlLayer::updateCardCD(int cardNo, int cooldown) {
    if (cardNo <= 0) {
        HBattleFuWenSprite* rune = getRuneButton();
        if (rune && rune->getCardNo() == cardNo) rune->updateReadyTime(cooldown);
        return;
    }
    HCardSprite* card = cardByNo(cardNo);
    if (!card) return;
    // Negative cooldowns count as ready, the same rule as in addOneCard. The rune button above
    // gets the value unchanged.
    card->updateReadyTime(cooldown < 0 ? 0 : cooldown);
    if (playAllowed_)
        card->runEffectIfNeed();
    else if (card->getEffectNode())
        card->getEffectNode()->setVisible(false);
    // A new cooldown may make the selected card unplayable, so it goes back to its slot and has to
    // be picked again, even if the value is still 0.
    if (card == selected_) dropSelection();
}

void HBattleControlLayer::updateBout(int round) {
    round_ = round;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kRoundTag))) label->setString(std::to_string(round));
}

void HBattleControlLayer::updateLeftCardNum(int count) {
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kDeckTag))) label->setString(std::to_string(count));
}

void HBattleControlLayer::playTurnEffect(int kind) {
    HCommonFun::playBoutEffectInNode(this, 30, 0, eng::Point(480.0f, 260.0f), kind);
}

void HBattleControlLayer::playWin(bool won) {
    if (HCreatureCardInfoLayer* detail = infoLayer(kDetailTag)) detail->removeAllCardInfo();
    setTouchEnabled(false);
    HCommonFun::playWinEffectInNode(this, 30, 0, eng::Point(480.0f, 400.0f), won, round_,
                                    static_cast<int>(elapsed_));
    HSoundHelper::playSoundBackground(won ? 19 : 9);
}

// The first value is the state: 0 asks the player, 1 closes the question, 2 empties the hand.
// Entries 3 and 4 hold the free shuffles and the gold price. Fewer than five entries are ignored,
// for each state alike.
void HBattleControlLayer::showShuffleUI(ArrayVO* values) {
    if (!values || values->count() < 5) return;
    const int state = values->getInt(0);
    if (state == 0) {
        const int free = values->getInt(3);
        const int price = values->getInt(4);
        std::string text;
        if (free > 0) {
            text = withNumber(HLocalizedStringGetter::getStringByKey("FreeShuffle"), free);
        } else {
            // Without a free shuffle, and with too little gold or a price below 1, the answer is
            // no at once and no dialog opens. With 50 gold and a price of 100, the delegate gets
            // onShuffle(false).
            if (Hero::getInstance()->getGold() < price || price < 1) {
                if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onShuffle(false);
                return;
            }
            text = withNumber(HLocalizedStringGetter::getStringByKey("GoldShuffle"), price);
        }
        if (eng::Node* old = getChildByTag(kShuffleBoxTag)) old->removeFromParentAndCleanup(true);
        HDialogBox* box = HDialogBox::create(this, text.c_str(), HLocalizedStringGetter::getStringByKey("Prompt"),
                                             false, DIALOG_MENU_TYPE_PICTURE);
        if (!box) return;
        addChild(box, 20, kShuffleBoxTag);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        HCommonFun::addLabelInNodeW(box, 30, kShuffleCountTag,
                                    eng::Point(win.width / 2.0f + 60.0f, win.height / 2.0f + 113.0f), "(10)", "Arial",
                                    24.0f, 0.0f, kWhite);
        // Matches the "(10)" written into the label above; onFrame counts down from here.
        shuffleCountdown_ = 10.0f;
    } else if (state == 1) {
        if (eng::Node* box = getChildByTag(kShuffleBoxTag)) box->removeFromParentAndCleanup(true);
        // Closing the box this way sends no answer; the delegate hears onShuffle only from the
        // dialog's buttons or from the refusal above.
        shuffleCountdown_ = 0.0f;
    } else if (state == 2) {
        clearAllCard();
    }
}

// One callback serves both dialogs; the tag given when the box was added tells which one was
// confirmed. Cancelling the surrender box needs no action, so cancelMenuItemCallback handles the
// shuffle box alone.
void HBattleControlLayer::okMenuItemCallback(HDialogBox* box) {
    HBattleControlLayerDelegate* delegate = getDelegate();
    if (box && box->getTag() == kShuffleBoxTag) {
        shuffleCountdown_ = 0.0f;
        if (delegate) delegate->onShuffle(true);
    } else if (box && box->getTag() == kSurrenderBoxTag) {
        if (delegate) delegate->onSurrender();
    }
}

void HBattleControlLayer::cancelMenuItemCallback(HDialogBox* box) {
    if (box && box->getTag() == kShuffleBoxTag) {
        shuffleCountdown_ = 0.0f;
        if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onShuffle(false);
    }
}

void HBattleControlLayer::showBattleLefTimes(int seconds) {
    if (seconds <= 0) return;
    leftSeconds_ = seconds;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LabelTTF* title = HCommonFun::addLabelInNodeW(this, 6, 0, eng::Point(win.width * 0.1f, win.height * 0.3f),
                                                       stringRes(40049).c_str(), "Arial", 24.0f, 0.0f, kRed,
                                                       eng::TextHAlignment::Left);
    // The number starts 5 points right of the title. On a window 960 wide with a title of 120,
    // that is 96 + 125 = 221. Without a title it takes the title's place.
    const float x = win.width * 0.1f + (title ? title->getContentSize().width + 5.0f : 0.0f);
    if (eng::Node* old = getChildByTag(kLeftTimeTag)) old->removeFromParentAndCleanup(true);
    HCommonFun::addLabelInNodeW(this, 6, kLeftTimeTag, eng::Point(x, win.height * 0.3f),
                                format("%d(S)", leftSeconds_).c_str(), "Arial", 24.0f, 0.0f, kRed,
                                eng::TextHAlignment::Left);
    // Unscheduled first, so a repeated call starts a fresh one-second rhythm with the new value.
    unschedule(schedule_selector(HBattleControlLayer::onLeftSecond));
    schedule(schedule_selector(HBattleControlLayer::onLeftSecond), 1.0f);
}

void HBattleControlLayer::onLeftSecond(float dt) {
    (void)dt;
    // Stops at zero: starting from 3, the label reads 2, 1 and 0 at the following ticks, and the
    // timer is then unscheduled.
    if (leftSeconds_ > 0) --leftSeconds_;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kLeftTimeTag)))
        label->setString(format("%d(S)", leftSeconds_));
    if (leftSeconds_ <= 0) unschedule(schedule_selector(HBattleControlLayer::onLeftSecond));
}

void HBattleControlLayer::onUpdateGraveUI(eng::Array* ids) {
    // The grave layer is made on first need, here or from the menu item in onOtherItem. Both use
    // the same tag, so they share one layer and the ids given here are what the menu later shows.
    auto* grave = dynamic_cast<HBattleGraveLayer*>(getChildByTag(kGraveLayerTag));
    if (!grave) {
        grave = HBattleGraveLayer::create();
        addChild(grave, 5, kGraveLayerTag);
        grave->showUI();
    }
    grave->updateGraveCardUI(ids);
}

void HBattleControlLayer::showCreatureInfo(Creature* creature, int column) {
    HCreatureCardInfoLayer* info = infoLayer(kInfoTag);
    if (!info || !creature) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Point at;
    // Columns 0 and 11 are the two outer ends and get a panel at a fixed share of the width.
    // Between them the place follows the column: column 3 gives x 320, while from column 6 on the
    // panel moves to the left side, so column 8 gives 90.
    if (column == 0 || column == 11) {
        at = eng::Point(win.width * (column < 6 ? 0.2f : 0.7f), win.height / 2.0f);
    } else {
        at = eng::Point(80.0f * column + (column >= 6 ? -550.0f : 80.0f), win.height * 0.6f);
    }
    info->removeAllCardInfo();
    const int card = creature->getPropNum(217);
    // A creature with a positive card number is shown as that card; the others, and those in the
    // outer columns, are shown by their own values.
    if (column == 0 || column == 11 || card <= 0)
        info->showCreatureInfo(creature, at);
    else
        info->showCardInfo(card, at, creature);
}

void HBattleControlLayer::showTopographyInfo(Creature* terrain, int column) {
    HCreatureCardInfoLayer* info = infoLayer(kInfoTag);
    // Terrain is shown for columns 1 to 10, placed by the same formula as in showCreatureInfo; the
    // outer columns are ignored.
    if (!info || !terrain || column < 1 || column > 10) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    info->showTopographyInfo(terrain,
                             eng::Point(80.0f * column + (column >= 6 ? -550.0f : 80.0f), win.height * 0.6f));
}

void HBattleControlLayer::onCancelRootOut() {
    if (auto* toggle = dynamic_cast<eng::MenuItemToggle*>(menuItem(kRootOutTag))) toggle->setSelectedIndex(0);
    rootOut_ = false;
    if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onRootOut(false);
}

void HBattleControlLayer::onEndTurnMenu(eng::Ref* sender) {
    (void)sender;
    if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onTurnEnd();
    // Disabled right after the press, so a turn is ended once; setEndBoutMenuEnable(true) switches
    // it on again.
    if (eng::MenuItem* endTurn = menuItem(kEndTurnTag)) endTurn->setEnabled(false);
    reorderCard();
}

// Handles a tap on the toggle and is also called by applyStoredAutoChoice. The choice is saved,
// passed to the delegate and shown as a notice. A sender that isn't a toggle counts as off.
void HBattleControlLayer::onAIMenu(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    const bool on = toggle && toggle->getSelectedIndex() == 1;
    stopActionByTag(kAutoCheckTag);
    eng::UserDefault::getInstance()->setIntegerForKey(autoChoiceKey().c_str(), on ? 1 : 0);
    if (HBattleControlLayerDelegate* delegate = getDelegate()) delegate->onAI(on);
    if (HCreatureCardInfoLayer* detail = infoLayer(kDetailTag)) {
        detail->removeAllCardInfo();
        detail->showAutoBattle(on, eng::Point(620.0f, 210.0f));
    }
}

void HBattleControlLayer::onOtherMenu(eng::Ref* sender) {
    (void)sender;
    // otherOpen_ decides whether to open or close, not the toggle's index, whose two pictures are
    // the same.
    if (otherOpen_) {
        closeOther();
        return;
    }
    otherOpen_ = true;
    if (selected_ || selectedNo_ != -1) putBackSelected();
    const eng::MenuItem* toggle = menuItem(kOtherTag);
    const eng::Point base = toggle ? toggle->getPosition() : eng::Point();
    for (int i = 0; i < 4; ++i) {
        eng::MenuItem* item = menuItem(kOtherItems[i]);
        if (!item) continue;
        // Ends a closing move still under way; its last step would otherwise hide the item again.
        item->stopAllActions();
        // Root-out is offered during the player's turn only. It is the last and highest item, so
        // leaving it out makes no gap.
        item->setVisible(kOtherItems[i] != kRootOutTag || playAllowed_);
        // The items stack upwards in steps of 78 points, from 78 for the first to 312 for the
        // fourth. Each one can be tapped only after it has arrived.
        item->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.1f, base + eng::Point(0.0f, 78.0f * (i + 1))),
            eng::CallFuncN::create([](eng::Node* node) { static_cast<eng::MenuItem*>(node)->setEnabled(true); }),
            nullptr));
    }
}

void HBattleControlLayer::closeOther() {
    otherOpen_ = false;
    if (auto* toggle = dynamic_cast<eng::MenuItemToggle*>(menuItem(kOtherTag))) toggle->setSelectedIndex(0);
    const eng::MenuItem* toggle = menuItem(kOtherTag);
    const eng::Point base = toggle ? toggle->getPosition() : eng::Point();
    for (int tag : kOtherItems) {
        eng::MenuItem* item = menuItem(tag);
        if (!item) continue;
        item->stopAllActions();
        // Disabled before the move starts, so an item can't be chosen while it slides back; it is
        // hidden on arrival.
        item->setEnabled(false);
        item->runAction(eng::Sequence::create(eng::MoveTo::create(0.1f, base), eng::Hide::create(), nullptr));
    }
}

void HBattleControlLayer::onOtherItem(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item) return;
    HBattleControlLayerDelegate* delegate = getDelegate();
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(item);
    switch (item->getTag()) {
    case kAutoEndTag: {
        // Index 0 means on here, the reverse of onAIMenu, because this toggle was built with its
        // pictures in the other order. A fresh toggle therefore stands for auto-end on.
        const bool on = toggle && toggle->getSelectedIndex() == 0;
        if (delegate) delegate->onAutoEnd(on);
        if (HCreatureCardInfoLayer* detail = infoLayer(kDetailTag)) {
            detail->removeAllCardInfo();
            detail->showAutoEndBattle(on, eng::Point(620.0f, 210.0f));
        }
        break;
    }
    case kSurrenderTag: {
        // An older question is removed first, so a single surrender box is open at a time. The
        // delegate hears of it when the box is confirmed, through okMenuItemCallback.
        if (eng::Node* old = getChildByTag(kSurrenderBoxTag)) old->removeFromParentAndCleanup(true);
        HDialogBox* box = HDialogBox::create(this, HLocalizedStringGetter::getStringByKey("DoSurrender"),
                                             HLocalizedStringGetter::getStringByKey("Prompt"), false,
                                             DIALOG_MENU_TYPE_PICTURE);
        if (box) addChild(box, 20, kSurrenderBoxTag);
        break;
    }
    case kRootOutTag:
        rootOut_ = toggle && toggle->getSelectedIndex() == 1;
        if (delegate) delegate->onRootOut(rootOut_);
        break;
    case kGraveTag: {
        auto* grave = dynamic_cast<HBattleGraveLayer*>(getChildByTag(kGraveLayerTag));
        if (!grave) {
            grave = HBattleGraveLayer::create();
            addChild(grave, 5, kGraveLayerTag);
            grave->showUI();
        }
        grave->showGraveCardUI(grave->getGraveCardIDArray());
        break;
    }
    default:
        break;
    }
    // Each choice folds the menu. Root-out mode stays on after this, since closeOther doesn't
    // touch rootOut_.
    closeOther();
}

void HBattleControlLayer::onClickFuWenMenu(HBattleFuWenSprite* button) {
    if (!button) return;
    // Cancelled first, so that putBackSelected finds the mode already off and doesn't report it a
    // second time.
    if (rootOut_) onCancelRootOut();
    if (selected_) putBackSelected();
    // Set after putBackSelected, which resets it. selected_ stays null while a rune is chosen; the
    // number alone marks the choice.
    selectedNo_ = button->getCardNo();
    if (HBattleControlLayerDelegate* delegate = getDelegate())
        delegate->onSelectedCard(button->getFuWenId(), button->getCDTime(), button->getCardNo());
}

void HBattleControlLayer::showFuWenInfo(int runeId) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (HCreatureCardInfoLayer* info = infoLayer(kInfoTag)) {
        info->removeAllCardInfo();
        info->showFuWenInfo(runeId, eng::Point(win.width * 0.55f, win.height * 0.4f));
    }
}
