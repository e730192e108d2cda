/*
 * Shows a list of received goods in a modal dialog with a paged grid. The list has to be set
 * before showUI, which makes an empty node per entry and gives these to the page view with the
 * dialog as data source. Filling is separate: reloadDataForCell matches a cell to its entry by
 * index, and onShowGoods draws the box, picture and count. Closing takes the dialog off its
 * parent, while the list stays held until destruction.
 */
#include "Game/View/Character/HRecGoodView.h"

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

namespace {

// Yields an empty string when the config centre, the record or its text is missing, so callers can
// use the result unchecked.
std::string resText(int id) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    return info && info->getContentDes() ? info->getContentDes()->str() : std::string();
}

// Cuts spaces at both ends but not tabs or line breaks. For "  ab " the first letter is at 2 and
// the last at 3, so 2 characters are taken. Text of spaces alone returns early, because substr
// would throw on a start of npos.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

HRecGoodView::~HRecGoodView() { eng::safeRelease(goods_); }

// The array is shared, not copied, and its length is read once in showUI; entries added after that
// get no cell.
void HRecGoodView::setGoodListArray(eng::Array* goods) { eng::safeAssign(goods_, goods); }

void HRecGoodView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* background = eng::Sprite::create("deck_m_background2.png");
    if (!background) return;
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 1, kBackgroundTag);
    const eng::Size size = background->getContentSize();
    setContentSize(size);
    HCommonFun::addStrokeLabelInNode(background, 2, 0, eng::Point(size.width / 2, size.height - 22),
                                     resText(90200).c_str(), "Arial", 24, 0, eng::Color3B(255, 255, 255),
                                     eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                     eng::Color3B(0, 0, 0));
    // Loaded just to measure the picture, so that the button can be placed half its size in from
    // the top right corner.
    if (eng::Sprite* probe = eng::Sprite::create("tower_button_close.png")) {
        const eng::Size c = probe->getContentSize();
        QivAlertView::createButton(background, "tower_button_close.png", nullptr, this,
                                   static_cast<eng::SEL_MenuHandler>(&HRecGoodView::onExitMenu),
                                   eng::Point(size.width - c.width / 2, size.height - c.height / 2), kCloseTag);
    }
    eng::Array* cells = eng::Array::create();
    const std::size_t n = goods_ ? goods_->count() : 0;
    // Cell i stands for entry i, an order that reloadDataForCell relies on; a null list gives an
    // empty page.
    for (std::size_t i = 0; i < n; ++i) cells->addObject(eng::Node::create());
    page_ = HPageView::create(this, 2, 3, eng::Size(650, 350), eng::Size(200, 150), cells);
    if (!page_) return;
    page_->setDirection(kHScrollViewDirectionVertical);
    page_->setVerticalFillOrder(static_cast<HPageViewVerticalFillOrder>(0));
    page_->setPosition(100, 30);
    background->addChild(page_, 3, kPageTag);
}

void HRecGoodView::reloadDataForCell(HPageView* view, eng::Node* cell) {
    if (!goods_ || !view || !cell) return;
    // The callback receives the cell but not its index, so the index is found by comparing
    // pointers. An entry of another type leaves its cell untouched.
    for (std::size_t i = 0; i < goods_->count(); ++i) {
        if (view->getCellAtIndex(static_cast<int>(i)) != cell) continue;
        if (auto* entry = dynamic_cast<HRecGoodVo*>(goods_->objectAtIndex(i)))
            onShowGoods(cell, entry->kind, entry->id, entry->count);
        return;
    }
}

// Kinds 1, 2, 5 and 7 have a fixed picture and ignore the id; 3 looks the id up as a card and 4 as
// goods. Another kind still gets the box and its count, without a picture.
void HRecGoodView::onShowGoods(eng::Node* cell, int kind, int id, int count) {
    if (!cell) return;
    // Clearing comes before the card check, so a refilled cell neither stacks two boxes nor keeps
    // its old picture when the new card id is unknown.
    cell->removeAllChildrenWithCleanup(true);
    // A card id the card table does not hold shows nothing at all.
    ConfigDataCenter* tables = ConfigDataCenter::current();
    if (kind == 3 && !(tables && tables->getCardInfoOf(id))) return;
    eng::Sprite* box = eng::Sprite::create("GameHallUI_Online_BoxZxbxpai_1.png");
    if (!box) return;
    box->setPosition(0, 10);
    cell->addChild(box, 0, kBoxTag);
    const eng::Size size = box->getContentSize();
    const eng::Point centre(size.width / 2, size.height / 2);
    eng::Node* picture = nullptr;
    const char* coin = nullptr;
    switch (kind) {
    case 1: coin = "MoneyIcon_yinbida.png"; break;
    case 2: coin = "MoneyIcon_jinbida.png"; break;
    case 5: coin = "MoneyIcon_tongtianbibig.png"; break;
    case 7: coin = "MoneyIcon_xunzhangbig.png"; break;
    case 3: {
        if (HCardSprite* card = HCardSprite::create(id, false, true)) {
            card->setScale(0.8f);
            picture = card;
        }
        break;
    }
    case 4: {
        ConfigDataCenter* data = ConfigDataCenter::current();
        GoodsInfo* record = data ? data->GetGoodsInfoByID(id) : nullptr;
        eng::String* art = record ? record->getArticleID_z() : nullptr;
        const std::string name = art ? trimmed(art->str()) : std::string();
        // The joined file name is a temporary that lives until this statement ends, so its pointer
        // is valid during the create call. An empty name falls back to the placeholder picture.
        ItemBoxSprite* item = ItemBoxSprite::create(name.empty() ? "zhuangbeizairu.png" : (name + ".jpg").c_str());
        if (item) {
            item->SetGoodsID(id);
            picture = item;
        }
        break;
    }
    default: break;
    }
    if (coin) picture = eng::Sprite::create(coin);
    if (picture) {
        picture->setPosition(centre);
        box->addChild(picture, 1, kPictureTag);
    }
    // A count of 12 reads "X12"; zero and negative counts get no label.
    if (count >= 1)
        HCommonFun::addLabelInNode(box, 2, kCountTag, eng::Point(size.width / 2, -10),
                                   eng::String::createWithFormat("X%d", count)->getCString(), "Arial", 18, 0,
                                   eng::Color3B(255, 255, 255));
}

void HRecGoodView::onExitMenu(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

void HRecGoodView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // The page view is not retained here, so the pointer must not outlive the shown contents.
    page_ = nullptr;
    // Keeps the dialog alive until the autorelease pool drains: leaving the parent may drop the
    // last reference while this method, called from the close button's own callback, is still
    // running.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}
