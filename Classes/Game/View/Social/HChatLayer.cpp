/*
 * Runs the chat window: it builds the controls, stores and filters the lines, and turns typed text
 * into SEND_CHAT notifications. chatList_ holds the stored lines and filterResult_ the ones the
 * open tab shows; the table callbacks read only filterResult_, so a change to it has to be
 * followed by a reload or an insert. currentItem_ decides where the next message goes and
 * currentTab_ what is shown, and the two are moved separately. showChatUI has to come first,
 * because it creates both lists and the receiving and filtering methods do nothing without them.
 * Closing the window through removeChatUI keeps the lists, while removeUI empties and releases
 * them.
 */
#include "Game/View/Social/HChatLayer.h"

#include <cstdio>

#include "Game/Command/Social/HChatCommand.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Social/HChatModel.h"
#include "Game/View/Social/HChatTableCell.h"
#include "Net/StrCode.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

// Goods id looked up in the bag before a message may go out on channel 3.
constexpr int kSpeakerGoods = 50;
// Shared height of the bottom controls and the resting place of the pop-up items, which slide back
// to exactly this point when the pop-up closes.
constexpr float kBarY = 35.0f;
constexpr float kChannelX = 60.0f;
constexpr float kTableHeight = 486.0f;
// Clear of the alert's button tags.
constexpr int kNickInputTag = 30;

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

// A key without text gives an empty string, since a std::string must not be built from a null
// pointer.
std::string key(const char* name) {
    const char* text = HLocalizedStringGetter::getStringByKey(name);
    return text ? text : "";
}

const char* itemKey(int item) {
    switch (item) {
        case HChatLayer::kItemWhisper:
            return "Whisper";
        case HChatLayer::kItemSpeaker:
            return "Speaker";
        case HChatLayer::kItemGuild:
            return "Guild";
        default:
            return "CurrentLabel";
    }
}

void toast(const std::string& text) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

// Empty when there is no proxy or no name for the channel; layOut then writes the brackets with
// nothing between them.
std::string channelName(int channel) {
    HChatProxy* proxy = HChatProxy::current();
    eng::String* name = proxy ? proxy->getCHANNEL_STRING(channel) : nullptr;
    return name ? name->str() : std::string();
}

// For the name Bob this is the TellLabel text followed by "[Bob]:". onSendMenu hands the same
// label to splitWhisper to take the text apart again, so the two have to change together.
std::string whisperPrefix(const std::string& target) {
    return key("TellLabel") + "[" + target + "]:";
}

// A picture button with a stroked caption, for the channel button and its pop-up.
eng::MenuItemSprite* captionButton(const char* caption, eng::Ref* target, eng::SEL_MenuHandler handler) {
    // Both states use the same picture, with the grey tint marking the pressed one. Null comes
    // back if the picture can't be loaded, and callers leave that button out.
    eng::Sprite* normal = eng::Sprite::create("chat_btn_background.png");
    eng::Sprite* selected = eng::Sprite::create("chat_btn_background.png");
    if (!normal || !selected) return nullptr;
    selected->setColor(eng::Color3B(155, 155, 155));
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, selected, nullptr, target, handler);
    const eng::Size size = item->getContentSize();
    HCommonFun::addStrokeLabelInNode(item, 1, 0, eng::Point(size.width / 2.0f, size.height / 2.0f),
                                     key(caption).c_str(), "Arial", 22.0f, 0, eng::Color3B(255, 255, 255),
                                     eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                     eng::Color3B(0, 0, 0));
    return item;
}

bool bagHoldsSpeaker() {
    auto* bag = dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET));
    return bag && bag->GetContainerGoodsInfoByGoodsId(kSpeakerGoods);
}

}  // namespace

// Only the two lists are held by a reference of their own. table_ and input_ are plain pointers to
// children of the window, so they are not released here.
HChatLayer::~HChatLayer() {
    eng::safeRelease(chatList_);
    eng::safeRelease(filterResult_);
}

bool HChatLayer::init() {
    if (!HBaseLayer::init()) return false;
    currentItem_ = 0;
    // CellForSection gives the rows the address of this member, so it has to lead back to the
    // layer before the first row is made.
    cellDelegate_.layer = this;
    return true;
}

void HChatLayer::showUI() {
    if (!isShowUI()) HBaseLayer::showUI();
    setTouchEnabled(true);
}

// The window node itself is the state: no flag is kept, so removing the node is what makes the
// chat count as closed.
bool HChatLayer::isChatWindowShown() const {
    return getChildByTag(kWindowTag) != nullptr;
}

eng::Node* HChatLayer::getWindow() const {
    return getChildByTag(kWindowTag);
}

HTabView* HChatLayer::getTabBar() const {
    eng::Node* window = getWindow();
    return window ? dynamic_cast<HTabView*>(window->getChildByTag(kTabBarTag)) : nullptr;
}

// Returns a line that is already laid out, so it can go straight to onReceive, which does no
// layout of its own.
HChatModel* HChatLayer::makeLine(int channel, const std::string& sender, const std::string& text) {
    HChatModel* line = HChatModel::create();
    line->setCurChannel(channel);
    line->setSendName(eng::String::create(sender));
    line->setContentString(eng::String::create(text));
    layOut(line);
    return line;
}

// Builds the prefix, has the text split to kLineWidth and stores the resulting height. On a
// channel named World, a line from Ann gets "[World]Ann:" and a line without a sender gets
// "[World]:". This has to happen before the line reaches the table, because tableCellSizeForIndex
// answers with the stored height.
void HChatLayer::layOut(HChatModel* line) {
    if (!line) return;
    const std::string name = channelName(line->getCurChannel());
    const std::string sender = line->getSendName() ? line->getSendName()->str() : std::string();
    const std::string prefix = sender.empty() ? "[" + name + "]:" : "[" + name + "]" + sender + ":";
    eng::Size size;
    const char* text = line->getContentString() ? line->getContentString()->getCString() : "";
    line->setContents(stringSeparateByWidth(text, kLineWidth, "Arial", prefix.c_str(), &size));
    line->setHeight(size.height);
}

void HChatLayer::showChatUI(int mode) {
    if (!isShowUI()) HBaseLayer::showUI();
    setTouchEnabled(true);
    setVisible(true);
    setModeDialog(true);
    // Ahead of the screens shown since start-up.
    resetTouchOrder();
    // Created only when absent, so lines that came in earlier are still there when the window is
    // opened again.
    if (!chatList_) eng::safeAssign(chatList_, eng::Array::create());
    if (!filterResult_) eng::safeAssign(filterResult_, eng::Array::create());
    // If a window is already up it stays as it is, and the new mode is ignored.
    if (!isChatWindowShown()) buildWindow(mode);
}

// Mode 1 slides in from the left and any other mode from above; on a window 960 wide, mode 1
// starts at x = -1152. mode_ is kept so that onExitMenu can leave by the same side.
void HChatLayer::buildWindow(int mode) {
    const eng::Size win = winSize();
    mode_ = mode;
    eng::Node* window = eng::Node::create();
    const eng::Point entry =
        mode == 1 ? eng::Point(-1.2f * win.width, 0.0f) : eng::Point(0.0f, 1.2f * win.height);
    window->setPosition(entry);
    addChild(window, 0, kWindowTag);
    window->runAction(eng::MoveTo::create(0.1f, eng::Point(0.0f, 0.0f)));

    // The tab bar carries the background.
    eng::Array* tabs = eng::Array::create();
    tabs->addObject(HTabInfo::create("chat_btn_current_n.png", "chat_btn_current_s.png", nullptr, kTabAll));
    tabs->addObject(HTabInfo::create("chat_btn_chat_n.png", "chat_btn_chat_s.png", nullptr, kTabWhisper));
    tabs->addObject(HTabInfo::create("chat_btn_guid_n.png", "chat_btn_guid_s.png", nullptr, kTabGuild));
    HTabView* bar = HTabView::createWtihTabList(tabs, this, win);
    window->addChild(bar, 0, kTabBarTag);

    eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
        "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HChatLayer::onExitMenu));
    if (close) {
        const eng::Size size = close->getContentSize();
        // Keeps 5 points free at the top and right edges: a picture 60 wide on a window 960 wide
        // is placed at x = 960 - 30 - 5 = 925.
        close->setPosition(win.width - size.width / 2.0f - 5.0f, win.height - size.height / 2.0f - 5.0f);
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(0.0f, 0.0f);
        window->addChild(menu, 5, kCloseTag);
    }

    // Covers y from 70 to 556, above the bottom controls. The window owns the table, so table_ is
    // valid only as long as the window is, and removeChatUI clears it.
    table_ = HTableView::create(this, eng::Size(win.width, kTableHeight));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->setOpenWay(kHTableViewOpenNone);
    table_->tableDelegate = this;
    table_->setPosition(0.0f, 70.0f);
    window->addChild(table_, 2, kTableTag);

    // The channel button and its pop-up, the items stacked on it.
    eng::Array* faces = eng::Array::create();
    // The faces go in item order because setChannelFace picks one by its distance from
    // kItemCurrent. They have no callback of their own; the toggle around them has it.
    for (int item = kItemCurrent; item <= kItemGuild; ++item)
        if (eng::MenuItemSprite* face = captionButton(itemKey(item), nullptr, nullptr))
            faces->addObject(face);
    eng::MenuItemToggle* channel =
        eng::MenuItemToggle::createWithTarget(this, menu_selector(HChatLayer::onChannelMenu), faces);
    channel->setTag(kChannelButtonTag);
    channel->setPosition(kChannelX, kBarY);
    eng::Menu* pop = eng::Menu::create();
    pop->setPosition(0.0f, 0.0f);
    for (int item = kItemCurrent; item <= kItemGuild; ++item) {
        eng::MenuItemSprite* button =
            captionButton(itemKey(item), this, menu_selector(HChatLayer::onChannelSelectMenu));
        if (!button) continue;
        button->setTag(item);
        button->setPosition(kChannelX, kBarY);
        // The items wait hidden and disabled under the channel button, so the stack can't take
        // touches until onChannelMenu has spread it out.
        button->setVisible(false);
        button->setEnabled(false);
        pop->addChild(button, 0, item);
    }
    // Order 6 puts the pop-up just below the channel button at 7, so the items slide out from
    // behind it. The face panel goes above both at 8.
    window->addChild(pop, 6, kPopMenuTag);
    eng::Menu* channelMenu = eng::Menu::createWithItem(channel);
    channelMenu->setPosition(0.0f, 0.0f);
    window->addChild(channelMenu, 7, kChannelMenuTag);

    eng::Menu* bottom = eng::Menu::create();
    bottom->setPosition(0.0f, 0.0f);
    if (eng::MenuItemSprite* send = HCommonFun::getScaleMenuItemSprite(
            "chat_btn_onEnter.png", nullptr, nullptr, this, menu_selector(HChatLayer::onSendMenu))) {
        send->setPosition(0.84f * win.width, kBarY);
        bottom->addChild(send, 0, kSendTag);
    }
    if (eng::MenuItemSprite* face = HCommonFun::getScaleMenuItemSprite(
            "chat_icon_face.png", nullptr, nullptr, this, menu_selector(HChatLayer::onFaceMenu))) {
        face->setPosition(0.94f * win.width, kBarY);
        bottom->addChild(face, 0, kFaceButtonTag);
    }
    // Added without a tag; onChannelMenu recognises this menu by the face button inside it.
    window->addChild(bottom, 5);

    const eng::Size inputSize(0.65f * win.width + 20.0f, 40.0f);
    input_ = eng::EditBox::create(
        inputSize, HCommonFun::getFrameEffectSprite(inputSize, eng::Color3B(0, 0, 0), "FrameEffect.png"));
    input_->setMaxLength(150);
    input_->setFont("Arial", 22.0f);
    input_->setFontColor(eng::Color3B(255, 255, 255));
    input_->setDelegate(this);
    // Half the width is added so that the left edge stays at x = 120 on any screen. On a window
    // 960 wide the box is 0.65 x 960 + 20 = 644 wide and its centre lies at 442.
    input_->setPosition(120.0f + inputSize.width / 2.0f, kBarY);
    window->addChild(input_, 5, kInputTag);

    // Clears what an earlier window left behind: the new one starts with its pop-up stacked and
    // without a face panel.
    currentItem_ = kItemCurrent;
    popChannel_ = false;
    popFace_ = false;
    currentTab_ = kTabAll;
    bar->showTabView(eng::Point(30.0f, win.height - 49.0f), 4, true);
    if (eng::Sprite* background = bar->getBackgroundSprite()) background->setOpacity(245);
}

// Replaces the stored lines; a null array just empties the list. Objects of another type are
// dropped here, which is what lets the other methods cast the list's entries without a check.
void HChatLayer::initChatList(eng::Array* lines) {
    if (!chatList_ || !filterResult_) return;
    chatList_->removeAllObjects();
    if (lines)
        for (eng::Ref* object : *lines)
            if (auto* line = dynamic_cast<HChatModel*>(object)) {
                layOut(line);
                chatList_->addObject(line);
            }
    filterResult_->removeAllObjects();
    for (eng::Ref* line : *chatList_)
        filterResult_->addObject(line);
    reloadAndScroll();
}

// Stores the line whatever the tab, then shows it if it belongs there. With the guild tab open, a
// line on channel 5 appears, a line on channel 3 is only stored, and a line on channel 0, which
// showWarnString uses, appears on every tab. The line must be laid out already.
void HChatLayer::onReceive(HChatModel* line) {
    if (!line || !chatList_ || !filterResult_) return;
    chatList_->addObject(line);
    const int channel = line->getCurChannel();
    const int tabChannel = currentTab_ == kTabWhisper ? 1 : currentTab_ == kTabGuild ? 5 : -1;
    if (currentTab_ != kTabAll && channel != 0 && channel != tabChannel) return;
    // The list has to grow first: the table asks back for the size and cell of the new index,
    // which is the last one.
    filterResult_->addObject(line);
    // With the window closed both lists still grow, and the next table is filled from them.
    if (!table_) return;
    table_->insertCellAtIndex(filterResult_->count() - 1);
    scrollToBottom();
}

// Keeps exact matches only, so the channel 0 lines that onReceive lets through are left out here
// and come back with the tab for all lines.
void HChatLayer::onFilterChatMessage(int channel) {
    if (!chatList_ || !filterResult_) return;
    filterResult_->removeAllObjects();
    for (eng::Ref* object : *chatList_)
        if (static_cast<HChatModel*>(object)->getCurChannel() == channel) filterResult_->addObject(object);
    reloadAndScroll();
}

void HChatLayer::reloadAndScroll() {
    if (!table_) return;
    table_->reloadData();
    scrollToBottom();
}

void HChatLayer::scrollToBottom() {
    if (!table_) return;
    // Content that fits into the view is left where it is; only a longer list is moved to its end.
    if (table_->getContainer()->getContentSize().height > table_->getViewSize().height)
        table_->setContentOffset(table_->maxContainerOffset());
}

eng::String* HChatLayer::HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) {
    (void)view;
    (void)keep;
    (void)tag;
    return eng::String::create("chat_background.jpg");
}

// The tabs share the one table, so a click only refills filterResult_ and reloads. The node
// returned is an empty page, as the tab has no content of its own.
eng::Node* HChatLayer::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    currentTab_ = tag;
    if (tag == kTabWhisper)
        onFilterChatMessage(1);
    else if (tag == kTabGuild)
        onFilterChatMessage(5);
    else if (chatList_ && filterResult_) {
        filterResult_->removeAllObjects();
        for (eng::Ref* line : *chatList_)
            filterResult_->addObject(line);
        reloadAndScroll();
    }
    return eng::Node::create();
}

eng::Size HChatLayer::tableCellSizeForIndex(HTableView* table, unsigned int idx) {
    (void)table;
    // An index beyond the list gets no height instead of reading past the end.
    if (!filterResult_ || idx >= filterResult_->count()) return eng::Size(winSize().width, 0.0f);
    return eng::Size(winSize().width,
                     static_cast<HChatModel*>(filterResult_->objectAtIndex(idx))->getHeight());
}

eng::Size HChatLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(winSize().width, chatlayout::kRowHeight);
}

int HChatLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return filterResult_ ? static_cast<int>(filterResult_->count()) : 0;
}

// Returns null for a section outside the list. A cell taken from the queue may still carry another
// line's height and row, so size, delegate and row are set again on each call, for new and reused
// cells alike.
HTableCell* HChatLayer::CellForSection(const HTableView* table, int section) {
    if (!filterResult_ || section < 0 || static_cast<unsigned int>(section) >= filterResult_->count())
        return nullptr;
    auto* line = static_cast<HChatModel*>(filterResult_->objectAtIndex(static_cast<unsigned int>(section)));
    // Refilled: show() swaps the row, and the kept rows are not cleaned up on the way.
    // The only cells of this table.
    auto* cell = static_cast<HChatTableCell*>(const_cast<HTableView*>(table)->dequeueCellToRefill(true));
    if (!cell) cell = HChatTableCell::create();
    cell->setContentSize(eng::Size(winSize().width, line->getHeight()));
    cell->setDelegate(&cellDelegate_);
    cell->show(line);
    return cell;
}

void HChatLayer::tableCellTouched(HTableView* table, HTableCell* cell, eng::Touch* touch) {
    (void)table;
    if (auto* line = dynamic_cast<HChatTableCell*>(cell)) line->touchSender(touch);
}

void HChatLayer::tableCellWillRecycle(HTableView* table, HTableCell* cell) {
    (void)table;
    if (auto* line = dynamic_cast<HChatTableCell*>(cell)) line->releaseRow();
}

// Maps the chosen item to the channel number used for sending. The 1 and 5 here have to agree with
// the numbers that onReceive and HTabViewDidClickTab filter by; anything not listed goes to
// channel 4.
int HChatLayer::getCurrentChannel() const {
    switch (currentItem_) {
        case kItemWhisper:
            return 1;
        case kItemSpeaker:
            return 3;
        case kItemGuild:
            return 5;
        default:
            return 4;
    }
}

// More than a query: a refusal also adds a warning line to the chat. Without a proxy nothing
// limits the rate and sending is allowed.
bool HChatLayer::isAllowSendChat() {
    HChatProxy* proxy = HChatProxy::current();
    if (!proxy || proxy->allowSend()) return true;
    showWarnString(stringResText(HChatProxy::kWarnTooFast));
    return false;
}

// The warning is a local line on channel 0 without a sender. It is stored and shown like a
// received one but never goes through SEND_CHAT.
void HChatLayer::showWarnString(const std::string& text) {
    HChatModel* line = makeLine(0, "", text);
    if (HChatProxy* proxy = HChatProxy::current()) proxy->addChat(line);
    onReceive(line);
}

// Checks run from the general to the particular: rate, guild membership, speaker, whisper target,
// then the message itself. The early returns leave the typed text in the box so the player can
// correct it; once the message itself has been judged, the box is reset whatever the result.
void HChatLayer::onSendMenu(eng::Ref* sender) {
    (void)sender;
    if (!input_ || !isAllowSendChat()) return;
    const int channel = getCurrentChannel();
    std::string text = input_->getText();
    // Converted in place before anything else, because the whisper split and the byte count below
    // both work on this text.
    TraslateToUTF8(text);
    Hero* hero = Hero::getInstance();
    if (channel == 5 && !hero->getHasClan()) {
        toast(key("JoinGuildLabel"));
        return;
    }
    // Either condition is enough: a player at VIP level 1 may broadcast with no speaker in the
    // bag, while one at level 0 needs it. The bag is only looked at here, nothing is taken out.
    if (channel == 3 && !bagHoldsSpeaker() && hero->getVipLevel() < 1) {
        showWarnString(key("BroadcastLabel"));
        return;
    }
    std::string message = text;
    std::string target;
    if (channel == 1) {
        const std::string heroName = hero->getName() ? hero->getName()->str() : std::string();
        // Splits the typed prefix from the message and fills both outputs. Zero means success; any
        // other result is the id of the warning text to show.
        const int warning = HChatProxy::splitWhisper(text, key("TellLabel"), heroName, &target, &message);
        if (warning != 0) {
            showWarnString(stringResText(warning));
            return;
        }
    }
    // For a whisper this looks at the part after the prefix, so a prefix alone counts as empty.
    // The limit is in bytes, not characters: 50 characters of three bytes each in UTF-8 count as
    // 150.
    if (message.empty()) {
        showWarnString(stringResText(HChatProxy::kWarnEmpty));
    } else if (message.size() > static_cast<std::size_t>(kMaxMessageBytes)) {
        showWarnString(stringResText(HChatProxy::kWarnTooLong));
    } else {
        // One forbidden word replaces the whole message, which is still sent as three asterisks.
        if (HCommonFun::containtIllegalkeywordsOf(message)) message = "***";
        // The packet lives on the stack and its target points into a local string, so a receiver
        // has to copy whatever it needs after the call. The target is null on every channel but 1.
        SendChatVO line;
        line.text = message;
        line.channel = channel;
        line.target = channel == 1 ? target.c_str() : nullptr;
        mvc::Facade::getInstance()->sendNotification("SEND_CHAT", &line);
    }
    // A whisper gets its prefix back so that the next message goes to the same player. input_ is
    // tested again because a receiver of the notification may have closed the window, and
    // removeChatUI sets it to null.
    if (input_) input_->setText(channel == 1 ? whisperPrefix(target) : std::string());
}

// Turns the window to whispering with one player: the next message goes to channel 1, and the
// prefix replaces whatever was typed. A null name only shows the prompt and changes nothing else.
void HChatLayer::onPrivateChatChannelWith(const char* name) {
    if (!name) {
        toast(key("InputPlayerNick"));
        return;
    }
    currentItem_ = kItemWhisper;
    setChannelFace(kItemWhisper);
    if (input_) input_->setText(whisperPrefix(name));
    HTabView* bar = getTabBar();
    if (bar && bar->getSelectTab() != kTabWhisper) bar->openTab(kTabWhisper);
}

void HChatLayer::didClickUserName(const std::string& name) {
    onPrivateChatChannelWith(name.c_str());
}

void HChatLayer::setChannelFace(int item) {
    eng::Node* window = getWindow();
    eng::Node* menu = window ? window->getChildByTag(kChannelMenuTag) : nullptr;
    auto* button =
        menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByTag(kChannelButtonTag)) : nullptr;
    if (!button) return;
    // kItemCurrent is face 0 and the others follow in order; a value outside the range also falls
    // back to face 0.
    const int index = item >= kItemCurrent && item <= kItemGuild ? item - kItemCurrent : 0;
    button->setSelectedIndex(static_cast<unsigned int>(index));
}

// Whisper and guild have tabs of their own; the speaker and current items both lead to the tab for
// all lines. A tab already open is not opened again, which would refill and scroll the table for
// nothing.
void HChatLayer::openTabOf(int item) {
    HTabView* bar = getTabBar();
    if (!bar) return;
    const int tab = item == kItemWhisper ? kTabWhisper : item == kItemGuild ? kTabGuild : kTabAll;
    if (bar->getSelectTab() != tab) bar->openTab(tab);
}

eng::Node* HChatLayer::popItem(int item) const {
    eng::Node* window = getWindow();
    eng::Node* pop = window ? window->getChildByTag(kPopMenuTag) : nullptr;
    return pop ? pop->getChildByTag(item) : nullptr;
}

// Opens the pop-up if it is closed and closes it if it is open. It is reached from the channel
// button, from a chosen item by way of onChannelSelectMenu, and from a touch beside the open
// pop-up.
void HChatLayer::onChannelMenu(eng::Ref* sender) {
    (void)sender;
    if (!isChatWindowShown()) return;
    // A toggle item moves on to its next face when tapped, so the face of the item really chosen
    // is put back.
    setChannelFace(currentItem_);
    // Whisper text is spared because it starts with the prefix that names the receiver.
    if (input_ && currentItem_ != kItemWhisper) input_->setText("");
    eng::Node* window = getWindow();
    eng::Node* bottom = nullptr;
    // The bottom menu has no tag, so it is found by its face button, which is hidden while the
    // speaker is chosen.
    for (eng::Ref* child : *window->getChildren()) {
        auto* node = static_cast<eng::Node*>(child);
        if (node->getChildByTag(kFaceButtonTag)) bottom = node;
    }
    if (bottom) bottom->getChildByTag(kFaceButtonTag)->setVisible(currentItem_ != kItemSpeaker);
    // The name is asked for only if whisper was just picked from the open pop-up by a touch inside
    // its column. This needs popChannel_ as it was before the tap, which is why that field changes
    // only at the end.
    if (currentItem_ == kItemWhisper && channelChosen_ && popChannel_ && nickAlert_) openNickAlert();
    // channelChosen_ tells a choice from a plain tap on the button and is used up here, so later
    // taps don't switch the tab.
    if (channelChosen_) {
        openTabOf(currentItem_);
        channelChosen_ = false;
    }
    const bool opening = !popChannel_;
    for (int item = kItemCurrent; item <= kItemGuild; ++item) {
        auto* button = dynamic_cast<eng::MenuItemSprite*>(popItem(item));
        if (!button) continue;
        // Stops a slide still under way; otherwise its closing callback could hide or enable the
        // item after the direction has changed.
        button->stopAllActions();
        button->setEnabled(false);
        if (opening) {
            button->setVisible(true);
            // The items end 50 points apart: the first rises 200 to y = 235, the next 150 to y =
            // 185. They become enabled only on arrival.
            const float rise = 200.0f - 50.0f * static_cast<float>(item - kItemCurrent);
            button->runAction(eng::Sequence::create(
                eng::MoveTo::create(0.1f, eng::Point(kChannelX, kBarY + rise)),
                eng::CallFunc::create([button] { button->setEnabled(true); }), nullptr));
        } else {
            button->runAction(eng::Sequence::create(
                eng::MoveTo::create(0.1f, eng::Point(kChannelX, kBarY)),
                eng::CallFunc::create([button] { button->setVisible(false); }), nullptr));
        }
    }
    popChannel_ = opening;
}

// Records the choice before calling onChannelMenu, which acts on it and, with the pop-up open,
// folds it up again.
void HChatLayer::onChannelSelectMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    currentItem_ = item->getTag();
    channelChosen_ = true;
    onChannelMenu(sender);
}

void HChatLayer::onFaceMenu(eng::Ref* sender) {
    (void)sender;
    eng::Node* window = getWindow();
    if (!window) return;
    eng::Node* panel = window->getChildByTag(kFacePanelTag);
    // The panel is built on the first tap, already visible, and kept; later taps only show or hide
    // it.
    if (!panel) {
        const eng::Size win = winSize();
        panel = eng::Node::create();
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(0.0f, 0.0f);
        for (int i = 0; i < chatlayout::kFaceCount; ++i) {
            char code[8];
            // Always two digits: 7 gives "[EM07]", six characters and the terminator, which fits
            // the buffer.
            std::snprintf(code, sizeof code, "[EM%.2d]", i);
            eng::MenuItemSprite* face =
                HCommonFun::getScaleMenuItemSprite(chatlayout::facePicture(code).c_str(), nullptr, nullptr,
                                                   this, menu_selector(HChatLayer::onSelectFaceMenu));
            if (!face) continue;
            // Twice the size of an emoticon in a line.
            const float width = face->getContentSize().width;
            face->setScale(width > 0.0f ? 2.0f * chatlayout::kFaceWidth / width : 2.0f);
            // Five faces to a row, 80 points apart. Face 7 is in column 2 of row 1, at x = width -
            // 240 and y = 200. As the place follows from i, a picture that can't be loaded leaves
            // a gap instead of shifting the rest.
            face->setPosition(win.width - 400.0f + 80.0f * static_cast<float>(i % 5),
                              280.0f - 80.0f * static_cast<float>(i / 5));
            // The code travels with the button; onSelectFaceMenu reads it back and appends it to
            // the typed text.
            face->setUserObject(eng::String::create(code));
            menu->addChild(face, 0, i);
        }
        panel->addChild(menu, 0, kFaceMenuTag);
        window->addChild(panel, 8, kFacePanelTag);
    } else {
        panel->setVisible(!panel->isVisible());
    }
    popFace_ = panel->isVisible();
}

void HChatLayer::onSelectFaceMenu(eng::Ref* sender) {
    auto* face = dynamic_cast<eng::Node*>(sender);
    auto* code = face ? dynamic_cast<eng::String*>(face->getUserObject()) : nullptr;
    if (code && input_) input_->setText(input_->getText() + code->str());
    if (eng::Node* window = getWindow())
        if (eng::Node* panel = window->getChildByTag(kFacePanelTag)) panel->setVisible(false);
    popFace_ = false;
}

bool HChatLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Closes whatever is open when the touch falls elsewhere, and returns false throughout so that
    // the touch isn't claimed. A touch from x 10 to 108 and y 10 to 190 counts as one on the
    // pop-up and leaves it open for its menu.
    if (!isChatWindowShown() || !touch) return false;
    if (popChannel_) {
        const eng::Point at = convertTouchToNodeSpace(touch);
        nickAlert_ = eng::Rect(10.0f, 10.0f, 98.0f, 180.0f).containsPoint(at);
        if (!nickAlert_) onChannelMenu(nullptr);
    }
    if (popFace_) {
        if (eng::Node* panel = getWindow()->getChildByTag(kFacePanelTag)) panel->setVisible(false);
        popFace_ = false;
    }
    return false;
}

bool HChatLayer::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    // Whether a touch that chooses a channel lies in the pop-up's column, before a menu takes it.
    if (popChannel_ && touch && isChatWindowShown())
        nickAlert_ = eng::Rect(10.0f, 10.0f, 98.0f, 180.0f).containsPoint(convertTouchToNodeSpace(touch));
    return HBaseLayer::ccTouchBegan(touch, event);
}

// Only the frame and pictures are set here; the label and the name box are added in
// willShowQivAlertView, and the answer arrives in didClickQivAlertViewButton.
void HChatLayer::openNickAlert() {
    QivAlertView* alert = QivAlertView::createAlertView("tower_alert_background.png", this, kItemWhisper,
                                                        ALERTVIEW_TYPE_TWO_BUTTONS);
    if (!alert) return;
    alert->m_mainPicture = "deck_btn_sure.png";
    alert->m_secondPicture = "deck_btn_cancel.png";
    alert->showAlertView();
}

void HChatLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) {
    (void)ownerTag;
    HCommonFun::addLabelInNode(view, 1, 0, eng::Point(size.width / 2.0f, size.height * 0.7f),
                               key("InputPlayerNick").c_str(), "Arial", 20.0f, 0, eng::Color3B(255, 255, 255),
                               eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    // The alert view owns this box. nickInput_ only borrows it until a button is pressed and is
    // cleared then.
    nickInput_ = eng::EditBox::create(eng::Size(250.0f, 45.0f),
                                      eng::Scale9Sprite::create("Character_account_inputFrame.png"));
    nickInput_->setMaxLength(8);
    nickInput_->setPosition(size.width / 2.0f, size.height * 0.45f);
    view->addChild(nickInput_, 1, kNickInputTag);
}

void HChatLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) {
    (void)ownerTag;
    // The name is copied out before the pointer is dropped. Confirming with a name starts the
    // whisper and confirming without one changes nothing; any other button goes back to the
    // current channel, with the box emptied and the tab for all lines open.
    const std::string nick = nickInput_ ? nickInput_->getText() : std::string();
    nickInput_ = nullptr;
    nickAlert_ = false;
    if (view && buttonTag == view->m_mainTag) {
        if (!nick.empty()) onPrivateChatChannelWith(nick.c_str());
        return;
    }
    setChannelFace(kItemCurrent);
    if (input_) input_->setText("");
    currentItem_ = kItemCurrent;
    openTabOf(kItemCurrent);
}

// Wipes the box and tells the player, unlike onSendMenu, which masks a forbidden text and sends
// it.
void HChatLayer::editBoxEditingDidEnd(eng::EditBox* editBox) {
    if (!editBox || !HCommonFun::containtIllegalkeywordsOf(editBox->getText())) return;
    toast(key("InputUnlawful"));
    editBox->setText("");
}

void HChatLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    eng::Node* window = getWindow();
    if (!window) return;
    HSoundHelper::playSoundEffect(28);
    const eng::Size win = winSize();
    const eng::Point entry =
        mode_ == 1 ? eng::Point(-1.2f * win.width, 0.0f) : eng::Point(0.0f, 1.2f * win.height);
    // Ends an entry slide still running. A second tap during the exit restarts the slide, so the
    // callback at its end runs once and not twice.
    window->stopAllActions();
    window->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, entry), eng::CallFunc::create([this] {
                                                // The delegate may let go of the layer in onExit, so
                                                // a reference is held until removeChatUI is through.
                                                // The delegate is told while the window still
                                                // exists.
                                                eng::ScopedRetain hold(this);
                                                if (HChatLayerDelegate* delegate = getDelegate())
                                                    delegate->onExit();
                                                removeChatUI();
                                            }),
                                            nullptr));
}

void HChatLayer::removeChatUI() {
    // The drawn rows kept with the lines go with the window.
    if (chatList_)
        for (eng::Ref* line : *chatList_)
            static_cast<HChatModel*>(line)->setDrawnRow(nullptr);
    setTouchEnabled(false);
    setModeDialog(false);
    popChannel_ = false;
    popFace_ = false;
    // Cleared before the window goes, because it owns both nodes; the methods that use them test
    // for null and so stay callable with the window closed.
    table_ = nullptr;
    input_ = nullptr;
    if (eng::Node* window = getWindow()) window->removeFromParentAndCleanup(true);
    // Refreshes the hall's main menu if the hall is there; without it the chat just closes.
    auto* hall = mvc::Facade::getInstance()->retrieveMediator(HGameHallMediator::NAME);
    auto* hallLayer = hall ? static_cast<HGameHallLayer*>(hall->getViewComponent()) : nullptr;
    if (hallLayer)
        if (auto* menu =
                dynamic_cast<HGameHallMenuLayer*>(hallLayer->getChildByTag(HGameHallLayer::kMainMenuTag)))
            menu->onUpdateMenuTask(109);
}

void HChatLayer::removeUI() {
    if (isShowUI()) {
        // Full removal also empties the proxy's list, so the old lines are gone for the next
        // opening, unlike after removeChatUI. This is done only while the layer is shown, hence
        // before the base class removes it.
        if (HChatProxy* proxy = HChatProxy::current())
            if (eng::Array* lines = proxy->getchatList()) lines->removeAllObjects();
        eng::safeRelease(chatList_);
        eng::safeRelease(filterResult_);
    }
    table_ = nullptr;
    input_ = nullptr;
    popChannel_ = false;
    popFace_ = false;
    setModeDialog(false);
    HBaseLayer::removeUI();
}
