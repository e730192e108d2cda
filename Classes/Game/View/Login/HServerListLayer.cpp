/*
 * Shows the list of game servers and carries out the choice of one. The server's position in
 * servers_ links everything: it is the tag of each button, and cells are translated to it by
 * positionOfCell. A choice can come from the last server's button, from a cell of the page view or
 * from a tap outside the list, and all three end in onServerListMenu. That method stores the
 * server in the settings, removes the list and then tells the site service.
 */
#include "Game/View/Login/HServerListLayer.h"

#include <algorithm>

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "Update/CCAppConfig.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const char kPanelPicture[] = "Login_serverList_bg.png";
const eng::Point kPageViewAt(35, 40);
// With the origin (35, 40) the view ends at x 685 and y 340, which in a panel of 720 x 430 leaves
// 35 on the right and 90 above for the last server's row.
const eng::Size kPageViewSize(650, 300);
// The page view with its margins, and the last server's row above it.
const eng::Size kPanelSize(720, 430);

ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

// The pattern must take exactly two ints. Two of them with sign and a separator need at most 24
// characters with the terminator, so the buffer suffices.
std::string format(const char* pattern, int a, int b) {
    char text[32];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);

}  // namespace

HServerListLayer* HServerListLayer::create() {
    return eng::initAndAutorelease(new HServerListLayer(), &HServerListLayer::init);
}

HServerListLayer::~HServerListLayer() = default;

// The colon keeps the two numbers apart: id 12 with debug 1 gives "12:1", id 1 with debug 21 gives
// "1:21".
std::string HServerListLayer::lastServerText(const server_item& server) {
    return format("%d:%d", server.id, server.debug);
}

// Accepts two stored forms, with and without the colon. Without it "121" fits both id 12 with
// debug 1 and id 1 with debug 21; addServerSelector settles on the first match that gets a button.
bool HServerListLayer::isLastServer(const std::string& stored, const server_item& server) {
    if (stored.empty()) return false;
    if (stored.find(':') != std::string::npos) return stored == lastServerText(server);
    return stored == format("%d%d", server.id, server.debug);
}

// Two number layouts, told apart by size. Below 10000 each of the last two digits is a part: 123
// gives "V 1.2.3". From 10000 on the last two digits are not shown: 12345 also gives "V 1.2.3".
std::string HServerListLayer::versionText(int v) {
    if (v < 10000) return eng::String::createWithFormat("V %d.%d.%d", v / 100, (v % 100) / 10, v % 10)->getCString();
    return eng::String::createWithFormat("V %d.%d.%d", v / 10000, (v % 10000) / 1000, (v % 1000) / 100)->getCString();
}

void HServerListLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // Switched on before the list is built, because addServerSelector switches it off again when
    // there are no servers.
    setModeDialog(true);
    addServerSelector();
}

void HServerListLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    pageView_ = nullptr;
    panel_ = nullptr;
    // Comes last, since detaching may release the parent's reference to this layer; no member may
    // be used after it unless the caller holds one.
    removeFromParentAndCleanup(true);
}

// Show type 0 reverses the order: with 5 servers cell 0 shows position 4. The result is not
// checked, so an index of -1 gives 5 there, and callers that index servers_ must test the range.
int HServerListLayer::positionOfCell(int index) const {
    ISiteService* site = siteService();
    if (site && site->getServerShowType() == 0) return static_cast<int>(servers_.size()) - 1 - index;
    return index;
}

// The position must be valid, as it is used as an index unchecked. It becomes the button's tag,
// from which onServerListMenu finds the server again. Null when there is no picture for the
// server's state.
eng::Node* HServerListLayer::buttonFor(int position, eng::Ref* target, bool asMenuItem) {
    const server_item& server = servers_[static_cast<size_t>(position)];
    const std::string picture = "Login_server_btn_" + server.state + ".png";
    eng::Node* button = nullptr;
    // Only the last server's row needs an item that reacts by itself; in the cells a plain sprite
    // is enough, because the page view reports touches through PageCellTouched.
    if (asMenuItem) {
        button = HCommonFun::getScaleMenuItemSprite(picture.c_str(), nullptr, nullptr, target,
                                                    static_cast<eng::SEL_MenuHandler>(&HServerListLayer::onServerListMenu));
    } else {
        button = eng::Sprite::create(picture);
    }
    if (!button) return nullptr;
    button->setTag(position);
    const eng::Size size = button->getContentSize();
    const std::string title = server.name + "(" + server.state + ")";
    HCommonFun::addStrokeLabelInNode(button, 1, -1, eng::Point(size.width / 2, size.height / 2), title.c_str(),
                                     "Arial", 26, 0, kWhite, eng::TextHAlignment::Center,
                                     eng::TextVAlignment::Center, 1, kBlack);
    return button;
}

void HServerListLayer::addServerSelector() {
    // The tags of all buttons are positions in this list, so it must not be reordered while they
    // are on screen.
    servers_ = CCAppConfig::shareAppConfig()->getServerList();
    if (servers_.empty()) {
        setModeDialog(false);
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* backdrop = eng::LayerColor::create(eng::Color4B(255, 255, 255, 80), win.width, win.height);
    addChild(backdrop, 5, kBackdropTag);
    const eng::Color3B yellow(255, 246, 0);
    const auto stroke = [&](const char* text, float x, float y) {
        HCommonFun::addStrokeLabelInNode(backdrop, 1, -1, eng::Point(x, y), text, "Arial", 24, 0, yellow,
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1, kBlack);
    };
    stroke(versionText(CCAppConfig::shareAppConfig()->getVer()).c_str(), 80, win.height - 32);
    stroke(HLocalizedStringGetter::getStringByKey("JP_LONGIN_TIP1"), win.width / 2, win.height - 32);
    stroke(HLocalizedStringGetter::getStringByKey("JP_LONGIN_TIP2"), win.width / 2, 50);

    // The panel holds the page view and, above it, the last server's row.
    eng::Node* panel = HCommonFun::createPanelAtLeast(kPanelPicture, kPanelSize);
    // Without a panel there is no page view either, so onTouchBegan then accepts taps anywhere and
    // the default server can still be chosen.
    if (!panel) {
        eng::log("server list: no panel picture");
        return;
    }
    panel->setPosition(win.width / 2, win.height / 2);
    backdrop->addChild(panel, 2, kPanelTag);
    panel_ = panel;
    const eng::Size panelSize = panel->getContentSize();

    const std::string stored = eng::UserDefault::getInstance()->getStringForKey(kLastServerKey);
    eng::Array* cells = eng::Array::create();
    for (size_t i = 0; i < servers_.size(); ++i) {
        // One empty node per server; reloadDataForCell puts the button in later.
        cells->addObject(eng::Node::create());
        if (!isLastServer(stored, servers_[i]) || panel->getChildByTag(kLastServerMenuTag)) continue;
        // Recorded before the button is made, so a tap outside the list can pick this server even
        // if its picture is missing.
        lastPosition_ = static_cast<int>(i);
        eng::Node* button = buttonFor(static_cast<int>(i), this, true);
        if (!button) continue;
        const eng::Size size = button->getContentSize();
        // Valid because buttonFor was asked for a menu item.
        auto* item = static_cast<eng::MenuItem*>(button);
        item->setPosition(0, 0);
        eng::Menu* menu = eng::Menu::create();
        // The row lies above the page view, its caption on the left and the button right of it.
        const float y = std::max(panelSize.height - size.height + 10, kPageViewAt.y + kPageViewSize.height + size.height / 2 + 6);
        // For a button 80 high on a panel 430 high, y is the larger of 360 and 386. At 386 its
        // lower edge lies at 346, 6 above the top of the page view.
        eng::LabelTTF* caption = HCommonFun::addStrokeLabelInNode(
            panel, 3, kLastServerCaptionTag, eng::Point(120, y), HLocalizedStringGetter::getStringByKey("LastLoad"),
            "Arial", 26, 0, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1, kBlack);
        // Starts near the middle, moves right to clear the caption by 20, and is last held inside
        // the panel. That limit comes last and so wins: a button 300 wide on a panel of 720 never
        // goes beyond x 570.
        float x = win.width / 2 - size.width / 2 + 30;
        if (caption) x = std::max(x, caption->boundingBox().getMaxX() + 20 + size.width / 2);
        x = std::min(x, panelSize.width - size.width / 2);
        menu->setPosition(x, y);
        menu->addChild(item);
        panel->addChild(menu, 3, kLastServerMenuTag);
    }

    pageView_ = HPageView::create(this, kRows, kColumns, kPageViewSize, eng::Size(302, 82), cells);
    if (!pageView_) return;
    pageView_->setDirection(kHScrollViewDirectionVertical);
    pageView_->setVerticalFillOrder(kHPageViewFillTopDown);
    pageView_->reloadAllData();
    pageView_->setPosition(kPageViewAt);
    // Servers that all fit on one page need no scrolling.
    if (servers_.size() <= static_cast<size_t>(kRows * kColumns)) pageView_->touchScrollEnabled = false;
    panel->addChild(pageView_, 3, kPageViewTag);
}

void HServerListLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    if (!view || !cell) return;
    const int position = positionOfCell(view->getIndexAtCell(cell));
    if (position < 0 || position >= static_cast<int>(servers_.size())) return;
    // A cell may be asked for again, and a second button over the first would double the text.
    if (cell->getChildByTag(position)) return;
    if (eng::Node* button = buttonFor(position, nullptr, false)) {
        button->setPosition(0, 0);
        cell->addChild(button);
    }
}

void HServerListLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)touch;
    if (!view || !cell) return;
    // The lookup uses the same position that buttonFor set as the tag, so a cell without its
    // button is ignored.
    if (eng::Node* button = cell->getChildByTag(positionOfCell(view->getIndexAtCell(cell)))) onServerListMenu(button);
}

void HServerListLayer::tableCellHighlight(HPageView* view, eng::Node* cell) {
    if (!view || !cell) return;
    // Dims the pressed button slightly; tableCellUnhighlight brings back the full 255.
    if (eng::Node* button = cell->getChildByTag(positionOfCell(view->getIndexAtCell(cell)))) button->setOpacity(205);
}

void HServerListLayer::tableCellUnhighlight(HPageView* view, eng::Node* cell) {
    if (!view || !cell) return;
    if (eng::Node* button = cell->getChildByTag(positionOfCell(view->getIndexAtCell(cell)))) button->setOpacity(255);
}

// The server a tap outside the list stands for: the last one used, else the one in the first cell,
// which under show type 0 is the end of servers_. Returns -1 for an empty list.
int HServerListLayer::defaultPosition() const {
    if (servers_.empty()) return -1;
    if (lastPosition_ >= 0 && lastPosition_ < static_cast<int>(servers_.size())) return lastPosition_;
    return positionOfCell(0);
}

bool HServerListLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Reset first, so a touch refused below cannot leave an earlier tap pending.
    tapStarted_ = false;
    if (!touch || !isShowUI() || servers_.empty()) return false;
    // Taps on the list itself are the page view's.
    if (pageView_) {
        const eng::Point at = pageView_->convertToNodeSpace(touch->getLocation());
        const eng::Size size = pageView_->getViewSize();
        if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) return false;
    }
    tapStarted_ = true;
    return true;
}

void HServerListLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!tapStarted_ || !touch || !isShowUI()) return;
    tapStarted_ = false;
    const eng::Point moved = touch->getLocation() - touch->getStartLocation();
    // Compares squares and so needs no root. A move of (12, 16) gives 400 and still counts as a
    // tap; (15, 15) gives 450 and is a drag.
    if (moved.x * moved.x + moved.y * moved.y > 20.0f * 20.0f) return;
    const int position = defaultPosition();
    if (position < 0) return;
    // onServerListMenu reads nothing but the tag, so a bare node can take the place of a button.
    eng::Node* chosen = eng::Node::create();
    chosen->setTag(position);
    onServerListMenu(chosen);
}

void HServerListLayer::onServerListMenu(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int position = node->getTag();
    if (position < 0 || position >= static_cast<int>(servers_.size())) return;
    // The list goes with the panel.
    const server_item server = servers_[static_cast<size_t>(position)];
    // Address, server and id are all set before the site service hears of the choice, so it can
    // rely on them.
    HConfig* config = HConfig::getInstance();
    config->SetServerIP(server.url.c_str(), server.port);
    config->setSelectServer(server);
    CCAppConfig::shareAppConfig()->setServerID(server.id);
    config->setSelectServerID(server.id);
    // Written in the colon form, which replaces a stored value without one.
    eng::UserDefault::getInstance()->setStringForKey(kLastServerKey, lastServerText(server));
    // The choice may come from inside the page view's touch handling: both stay alive to the frame's end.
    retain();
    autorelease();
    if (pageView_) {
        pageView_->retain();
        pageView_->autorelease();
    }
    removeUI();
    // Runs after the list has left the screen, so whatever the service opens does not share it
    // with the list. The local copy of the server and the deferred release above keep this call
    // valid.
    if (ISiteService* site = siteService()) site->selectServer(server);
}
