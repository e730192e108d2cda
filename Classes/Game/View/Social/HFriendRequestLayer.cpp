/*
 * Shows friend requests as cells of a page view and lets the player answer them one at a time.
 * showUI has to run first, because it creates the page view and the cell size that addFriendCell
 * uses. The page view then calls back to have a cell drawn and to report a tap. A tap sets the
 * selected cell, which both answer buttons share, and the answer goes to the delegate before the
 * cell leaves the pages.
 */
#include "Game/View/Social/HFriendRequestLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

constexpr int kCloseSound = 28;
constexpr unsigned int kRows = 3;
constexpr unsigned int kColumns = 2;
const eng::Color3B kTitleColour(227, 193, 142);
const eng::Color3B kNameColour(41, 228, 27);
const eng::Color3B kTextColour(255, 255, 0);

eng::Sprite* addSprite(eng::Node* parent, const char* picture, const eng::Point& at, int zOrder) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

// ---- Cell ----

FriendRequestCell* FriendRequestCell::create(NoticeBoxVO* notice, const eng::Size& size) {
    // The new cell has a size and a notice but no picture; reloadDataForCell draws it when the
    // page view asks.
    auto* cell = new FriendRequestCell();
    cell->setCellSize(size);
    cell->setContentSize(size);
    cell->setFriendVO(notice);
    return eng::autoreleased(cell);
}

FriendRequestCell::~FriendRequestCell() { eng::safeRelease(notice_); }

// The reference held here is the one the destructor releases.
void FriendRequestCell::setFriendVO(NoticeBoxVO* notice) { eng::safeAssign(notice_, notice); }

// ---- Popup ----

HFriendRequestLayer* HFriendRequestLayer::create() {
    return eng::initAndAutorelease(new HFriendRequestLayer(), &HFriendRequestLayer::init);
}

bool HFriendRequestLayer::init() {
    if (!HBaseLayer::init()) return false;
    setScreenType(1);
    return true;
}

void HFriendRequestLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), window.width, window.height), 0, kShadeTag);
    const eng::Point centre(window.width / 2.0f, window.height / 2.0f);
    // Without the background picture the window itself serves as the panel, so the title still
    // gets a place.
    eng::Size panel = window;
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_members_bg.jpg")) {
        background->setPosition(centre);
        addChild(background, 1, kBackgroundTag);
        panel = background->getContentSize();
    }
    // Lower edge of the centred panel. In a window 640 high a panel of 600 starts at 20, which
    // puts the title at 20 + 558 = 578.
    const float bottom = centre.y - panel.height / 2.0f;
    HCommonFun::addLabelInNodeW(this, 3, kTitleTag, eng::Point(centre.x, bottom + panel.height * 0.93f),
                                HLocalizedStringGetter::getStringByKey("FriendRequestTitle"), "Arial-Bold", 32.0f,
                                0.0f, kTitleColour);

    eng::Menu* menu = eng::Menu::create();
    // With the menu at the origin, the positions of its buttons are window coordinates.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 10, kMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HFriendRequestLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        menu->addChild(close, 0, kCloseTag);
    }
    eng::MenuItemSprite* accept = HCommonFun::getScaleMenuItemSprite(
        "deck_btn_sure.png", nullptr, nullptr, this, menu_selector(HFriendRequestLayer::onAccectMenu));
    eng::MenuItemSprite* reject = HCommonFun::getScaleMenuItemSprite(
        "deck_btn_cancel.png", nullptr, nullptr, this, menu_selector(HFriendRequestLayer::onRejectMenu));
    if (accept && reject) {
        // Side by side, 25 apart, centred on the window at 35 high.
        const float acceptWidth = accept->getContentSize().width;
        const float rejectWidth = reject->getContentSize().width;
        // Two buttons 150 wide in a window of 960 take 325 together, so left is 317.5 and their
        // centres are 392.5 and 567.5.
        const float left = centre.x - (acceptWidth + 25.0f + rejectWidth) / 2.0f;
        accept->setPosition(eng::Point(left + acceptWidth / 2.0f, 35.0f));
        reject->setPosition(eng::Point(left + acceptWidth + 25.0f + rejectWidth / 2.0f, 35.0f));
        menu->addChild(accept, 0, kAcceptTag);
        menu->addChild(reject, 0, kRejectTag);
    }

    const eng::Size viewSize(window.width, window.height * 0.68f);
    // A window of 960 by 640 gives a view of 960 by 435.2 and cells of 480 by about 145.
    cellSize_ = eng::Size(viewSize.width / kColumns, viewSize.height / kRows);
    pageView_ = HPageView::create(this, kRows, kColumns, viewSize, cellSize_, eng::Array::create());
    // The popup stays open without pages; addFriendCell and answer test the pointer and then do
    // nothing.
    if (!pageView_) return;
    pageView_->setVerticalFillOrder(kHPageViewFillTopDown);
    pageView_->setShowPage(true);
    pageView_->setPageNuberLabelColor(kTitleColour);
    pageView_->setPosition(eng::Point(0.0f, window.height * 0.14f));
    addChild(pageView_, 5, kPageViewTag);
}

void HFriendRequestLayer::removeUI() {
    if (!isShowUI()) return;
    // Neither pointer holds a reference, so both are cleared before the children they point to are
    // removed.
    pageView_ = nullptr;
    selected_ = nullptr;
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
}

FriendRequestCell* HFriendRequestLayer::addFriendCell(NoticeBoxVO* notice) {
    if (!pageView_ || !notice) return nullptr;
    FriendRequestCell* cell = FriendRequestCell::create(notice, cellSize_);
    pageView_->addCellToPage(cell);
    return cell;
}

void HFriendRequestLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    (void)view;
    auto* request = dynamic_cast<FriendRequestCell*>(cell);
    // The content node marks a cell as drawn, so a repeated call does not draw it twice.
    if (!request || !request->getFriendVO() || request->getChildByTag(kCellContentTag)) return;
    // The content is centred on the cell's point; the page view empties cells it unloads.
    eng::Node* content = eng::Node::create();
    request->addChild(content, 0, kCellContentTag);
    addSprite(content, "friends_icon_cell.png", eng::Point(0.0f, 0.0f), 0);
    // For a cell 480 wide the portrait is at -160, the text starts at -96 and may be 312 wide,
    // which ends it 24 short of the right edge.
    const float width = request->getCellSize().width;
    const float left = -width / 2.0f + 80.0f;
    addSprite(content, "friends_icon_frame.png", eng::Point(left, 0.0f), 1);
    addSprite(content, "friends_icon_famale.png", eng::Point(left, 0.0f), 2);
    // Right of the portrait, wrapped inside the cell.
    const float textLeft = left + 64.0f;
    const float textWidth = width / 2.0f - 24.0f - textLeft;
    HCommonFun::addLabelInNodeW(content, 3, kCellNameTag, eng::Point(textLeft, 36.0f),
                                request->getFriendVO()->getName().c_str(), "Arial-Bold", 28.0f, textWidth, kNameColour,
                                eng::TextHAlignment::Left);
    HCommonFun::addLabelInNodeW(content, 3, kCellTextTag, eng::Point(textLeft, -16.0f),
                                HLocalizedStringGetter::getStringByKey("FriendRequestYourFriend"), "Arial-Bold", 28.0f,
                                textWidth, kTextColour, eng::TextHAlignment::Left);
    // Unloading the page also took the selection frame, so the selected cell gets it back here.
    if (request == selected_) onSelectCell(request);
}

void HFriendRequestLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)view;
    (void)touch;
    if (auto* request = dynamic_cast<FriendRequestCell*>(cell)) onSelectCell(request);
}

// Moves the selection frame to the given cell. Tapping the selected cell again keeps it selected,
// since there is no toggle.
void HFriendRequestLayer::onSelectCell(FriendRequestCell* cell) {
    // The old cell may have been emptied with its page, so its frame is looked up before it is
    // removed.
    if (selected_ && selected_ != cell && selected_->getChildByTag(kSelectedFrameTag))
        selected_->removeChildByTag(kSelectedFrameTag, true);
    selected_ = cell;
    if (!cell || cell->getChildByTag(kSelectedFrameTag)) return;
    // The negative order draws the frame behind the cell's content.
    if (eng::Scale9Sprite* frame = HCommonFun::getFrameEffectSprite(cell->getCellSize()))
        cell->addChild(frame, -1, kSelectedFrameTag);
}

void HFriendRequestLayer::answer(bool accept) {
    // With no selection or no delegate nothing is answered and the request stays in the pages.
    if (!selected_ || !getDelegate() || !pageView_) return;
    // The delegate may close the popup during the call. These references keep the popup, the cell
    // and the notice alive until this method returns.
    eng::ScopedRetain keep(this);
    eng::ScopedRetain keepCell(selected_);
    NoticeBoxVO* notice = selected_->getFriendVO();
    eng::ScopedRetain keepNotice(notice);
    // A local copy is needed because removeUI clears selected_.
    FriendRequestCell* cell = selected_;
    if (accept)
        getDelegate()->onAccectFriend(notice);
    else
        getDelegate()->onRejectFriend(notice);
    // Tested again, because removeUI sets the page view to null if the delegate closed the popup.
    if (pageView_) pageView_->removeCellFromPage(cell);
    // No neighbour is selected in its place; the next answer needs a new tap.
    selected_ = nullptr;
}

void HFriendRequestLayer::onAccectMenu(eng::Ref* sender) {
    (void)sender;
    answer(true);
}

void HFriendRequestLayer::onRejectMenu(eng::Ref* sender) {
    (void)sender;
    answer(false);
}

void HFriendRequestLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // Leaving the parent can drop the last reference while this callback is still running.
    eng::ScopedRetain keep(this);
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(kCloseSound);
}
