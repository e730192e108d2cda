/*
 * Runs a room of four tabs, three of which share one card list, and applies the server's replies
 * to that list. The views of those three tabs get a pointer to pending_, the record of the cards
 * in their requests. When a reply comes, its handler takes the noted cards and clears them, lets
 * the tab's view read the body if that tab is still selected, and then changes the list. Closing
 * the room forgets the child pointers and the pending cards, so that it can be opened afresh.
 */
#include "Game/View/Cards/HFusionRoomLayer.h"

#include <string>
#include <utility>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Cards/HFBreakDownView.h"
#include "Game/View/Cards/HFDeckView.h"
#include "Game/View/Cards/HFMeltingView.h"
#include "Game/View/Cards/HFMixView.h"
#include "Game/View/Cards/HFTransfiguredView.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

// Runs expired once after kReplySeconds unless stopReplyWait comes first. An earlier wait on the
// same view is stopped, so a view has at most one and a new request gets the full 15 seconds. The
// action holds the callback, so whatever it captures must live as long as the wait.
void HFusionPending::startReplyWait(eng::Node* view, std::function<void()> expired) {
    if (!view) return;
    stopReplyWait(view);
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(kReplySeconds),
                                              eng::CallFunc::create(std::move(expired)), nullptr);
    // stopReplyWait finds the wait by this tag alone; without it an answered request would still
    // expire.
    wait->setTag(kReplyWaitTag);
    view->runAction(wait);
}

void HFusionPending::stopReplyWait(eng::Node* view) {
    if (view) view->stopActionByTag(kReplyWaitTag);
}

HFusionRoomLayer::~HFusionRoomLayer() { eng::safeRelease(list_); }

void HFusionRoomLayer::showUI() {
    // A second call while the room is shown would add another set of tabs and another menu.
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    eng::safeAssign(list_, eng::Array::create());
    pending_.clear();
    eng::Array* tabs = eng::Array::create();
    const struct {
        const char* normal;
        const char* selected;
    } pictures[] = {{"fusionRoom_tab_hecheng.png", "fusionRoom_tab_hecheng_s.png"},
                    {"fusionRoom_tab_breakn.png", "fusionRoom_tab_break_s.png"},
                    {"fusionRoom_tab_melting_n.png", "fusionRoom_tab_melting_s.png"},
                    {"fusionRoom_tab_dianhua.png", "fusionRoom_tab_dianhua_s.png"}};
    // The index goes into the tab's info, so the picture rows must keep the order of kTabMix,
    // kTabBreakDown, kTabMelting and kTabTransfigure; row 2, for instance, is melting. A tab that
    // cannot be created is left out and the others keep their index.
    for (int i = 0; i < 4; ++i)
        if (HTabInfo* info = HTabInfo::create(pictures[i].normal, pictures[i].selected, nullptr, i)) tabs->addObject(info);
    tabView_ = HTabView::createWtihTabList(tabs, this, win);
    addChild(tabView_, 1, kTagTabs);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 2, kTagMenu);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HFusionRoomLayer::onClose))) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(win.width - c.width / 2.0f, win.height - c.height / 2.0f));
        close->setTag(kTagClose);
        menu->addChild(close);
    }
    tabView_->showTabView(eng::Point(10.0f, win.height - 47.0f), 10, true);
}

void HFusionRoomLayer::removeUI() {
    if (!isShowUI()) return;
    // With these pointers null, selectedTab gives kNoTab and the reply handlers leave the card
    // list alone.
    tabView_ = nullptr;
    deckView_ = nullptr;
    if (list_) list_->removeAllObjects();
    eng::safeRelease(list_);
    pending_.clear();
    HBaseLayer::removeUI();
}

// Only asks for the close: HFusionRoomMediator answers type "1" by closing the bag container and
// calling removeUI.
void HFusionRoomLayer::onClose(eng::Ref*) {
    HSoundHelper::playSoundEffect(28);
    mvc::Facade::getInstance()->sendNotification("FUSIONROOM_CS_EVENT", nullptr, "1");
}

int HFusionRoomLayer::selectedTab() const { return tabView_ ? tabView_->getSelectTab() : HTabView::kNoTab; }

eng::Node* HFusionRoomLayer::tabContent() const { return tabView_ ? tabView_->getSelectedContent() : nullptr; }

eng::String* HFusionRoomLayer::HTabViewDidUpdateBackgroundPic(HTabView*, bool* keep, int tag) {
    if (keep) *keep = false;
    return eng::String::create(tag == kTabMelting ? "fusionRoom_background_2.jpg" : "fusionRoom_background_1.jpg");
}

// Keeps one card list across the tabs that use it. A new list gets its delegate and mode before
// showUI; a list already shown needs rebuild after the mode has changed.
void HFusionRoomLayer::ensureDeckView(int mode, HFDeckViewDelegate* delegate) {
    if (!deckView_) {
        deckView_ = HFDeckView::create();
        deckView_->setDelegate(delegate);
        deckView_->setMode(mode);
        deckView_->showUI();
        addChild(deckView_, 1, kTagDeckView);
        return;
    }
    deckView_->setDelegate(delegate);
    deckView_->setMode(mode);
    deckView_->rebuild();
}

void HFusionRoomLayer::dropDeckView() {
    if (!deckView_) return;
    // Detached first, so that the list has no tab view to call while it is removed.
    deckView_->setDelegate(nullptr);
    deckView_->removeFromParentAndCleanup(true);
    deckView_ = nullptr;
}

eng::Node* HFusionRoomLayer::HTabViewDidClickTab(HTabView*, int tag) {
    // The tab that is left takes its requests' state with it; the replies still reach the card list.
    if (deckView_) deckView_->setDelegate(nullptr);
    switch (tag) {
        case kTabMix: {
            // The view writes to the layer's own record, which outlives the tab. It must exist
            // before ensureDeckView, which takes it as the list's delegate.
            HFMixView* view = HFMixView::create(&pending_);
            view->showUI();
            ensureDeckView(HFDeckView::kModeMix, view);
            HTipTeachLayer::createTipsLayer(deckView_, 4, 10125, 0);
            return view;
        }
        case kTabBreakDown: {
            HFBreakDownView* view = HFBreakDownView::create(&pending_);
            view->showUI();
            ensureDeckView(HFDeckView::kModeBreakDown, view);
            HTipTeachLayer::createTipsLayer(deckView_, 5, 10126, 0);
            return view;
        }
        case kTabMelting: {
            // While melting is selected there is no card list: a late reply to another tab's
            // request then clears its pending cards and changes nothing else.
            dropDeckView();
            if (HSocketProxy* proxy = smithy::socketProxy()) proxy->sendMeltingRequest(1, nullptr);
            HFMeltingView* view = HFMeltingView::create();
            view->showUI();
            HTipTeachLayer::createTipsLayer(view, 6, 10127, 0);
            return view;
        }
        case kTabTransfigure: {
            HFTransfiguredView* view = HFTransfiguredView::create(&pending_);
            view->showUI();
            ensureDeckView(HFDeckView::kModeTransfigure, view);
            // Must follow ensureDeckView, since deckView_ is null when the player comes from the
            // melting tab.
            view->setDeckView(deckView_);
            return view;
        }
        default: return eng::Node::create();
    }
}

// The noted cards are taken and zeroed first, so a second reply without a new request finds source
// 0 and changes nothing. With source 101 and next 102, a success adds 102 and deletes 101, while a
// failure only deletes 101.
void HFusionRoomLayer::onMixResult(ByteArray* body) {
    const int source = pending_.mixSource;
    const int next = pending_.mixNext;
    pending_.mixSource = pending_.mixNext = 0;
    bool success = false;
    auto* view = selectedTab() == kTabMix ? dynamic_cast<HFMixView*>(tabContent()) : nullptr;
    if (view) {
        view->onMixResult(body, &success);
    } else {
        // With another tab selected no view reads the body, so the result is taken here from its
        // first two bytes; a missing or shorter body counts as a failure.
        success = body && body->leftLength() >= 2 && body->readUnsignedShort() != 0;
    }
    if (!deckView_ || source == 0) return;
    if (success) deckView_->AddCard(next);
    deckView_->deleteCard(source);
}

void HFusionRoomLayer::onBreakDownResult(ByteArray* body) {
    const int card = pending_.breakCard;
    pending_.breakCard = 0;
    if (auto* view = selectedTab() == kTabBreakDown ? dynamic_cast<HFBreakDownView*>(tabContent()) : nullptr)
        view->onBreakDownResult(body);
    if (deckView_ && card != 0) deckView_->deleteCard(card);
}

void HFusionRoomLayer::onTransfiguredResult(ByteArray* body) {
    // Copied before the clearing below, because the material list is still needed once the view
    // has read the reply.
    const HFusionPending sent = pending_;
    pending_.transfigureMain = 0;
    pending_.transfigureMaterials.clear();
    int newCard = 0;
    auto* view = selectedTab() == kTabTransfigure ? dynamic_cast<HFTransfiguredView*>(tabContent()) : nullptr;
    if (view) {
        newCard = view->onTransfiguredResult(body);
    } else if (body && body->leftLength() >= 4) {
        newCard = body->readInt();
    }
    // Without a positive new card id the main card and the materials all stay in the list.
    if (!deckView_ || sent.transfigureMain == 0 || newCard <= 0) return;
    deckView_->deleteCard(sent.transfigureMain);
    for (int material : sent.transfigureMaterials) deckView_->deleteCard(material);
    deckView_->AddCard(newCard);
    deckView_->rebuild();
}

void HFusionRoomLayer::onRequestLost() {
    // The cards of the requests stay noted: a reply that still comes changes the cards it names.
    eng::Node* content = tabContent();
    if (auto* view = dynamic_cast<HFMixView*>(content)) view->onRequestLost();
    if (auto* view = dynamic_cast<HFBreakDownView*>(content)) view->onRequestLost();
    if (auto* view = dynamic_cast<HFTransfiguredView*>(content)) view->onRequestLost();
}

void HFusionRoomLayer::updateMelTingList(eng::Array* cardIds, int seconds) {
    if (selectedTab() != kTabMelting) return;
    if (auto* view = dynamic_cast<HFMeltingView*>(tabContent())) view->updateMelTingList(cardIds, seconds);
}

void HFusionRoomLayer::onMeltingResult(int cardId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    CardInfo* info = centre ? centre->getCardInfoOf(cardId) : nullptr;
    if (!info) return;
    StringResInfo* res = centre->getStringResInfoOf(30442);
    std::string text = res && res->getContentDes() ? res->getContentDes()->getCString() : "";
    const std::string name = info->getName() ? info->getName()->getCString() : "";
    // The search goes on behind the inserted name, so a name that itself holds "%1" cannot loop
    // forever. "Got %1" with "Fox" is replaced at 4 and searched again from 7.
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + name.size()))
        text.replace(at, 2, name);
    smithy::toast(text);
}
