/*
 * Lays out a grid of boxes with three counters below and reports a press on a box to the delegate.
 * A press does not open anything by itself: the box changes only when OpenBoxByIndex arrives with
 * its prize. The box index ties the steps together, serving as menu item tag, as array position
 * and as offset of the prize label's tag.
 */
#include "Game/View/Shop/HGameOnlinePrizeLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Model/Battle/BattleFanPaiVO.h"
#include "Game/View/Cards/HCardCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr float kPanelWidth = 640.0f;
constexpr float kPanelHeight = 400.0f;
constexpr float kBoxSide = 110.0f;

}  // namespace

HGameOnlinePrizeLayer* HGameOnlinePrizeLayer::create() {
    return eng::initAndAutorelease(new HGameOnlinePrizeLayer(), &HGameOnlinePrizeLayer::init);
}

bool HGameOnlinePrizeLayer::init() {
    if (!HBaseLayer::init()) return false;
    setScreenType(1);
    return true;
}

void HGameOnlinePrizeLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    const eng::Point origin((window.width - kPanelWidth) / 2.0f, (window.height - kPanelHeight) / 2.0f);
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(20, 20, 40, 230), kPanelWidth, kPanelHeight);
    panel->setPosition(origin);
    addChild(panel, 0);

    eng::Menu* menu = eng::Menu::create();
    // With the menu at the layer's origin, box positions are also layer coordinates, which
    // OpenBoxByIndex relies on when it places the prize label.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 2, kBoxMenuTag);
    for (int i = 0; i < kBoxCount; ++i) {
        eng::MenuItem* box = HCommonFun::getScaleMenuItemSprite("fanpai_box_close.png", nullptr, nullptr, this,
                                                               menu_selector(HGameOnlinePrizeLayer::onBox));
        // A box whose sprite could not be made leaves a null in boxes_, which OpenBoxByIndex
        // checks for.
        if (!box) continue;
        // The tag is the box index, and onBox reads it back from the pressed item.
        box->setTag(i);
        const int column = i % 4;
        const int row = i / 4;
        // Four boxes to a row, 150 apart across and 140 down. Box 5 is in column 1, row 1, so it
        // lies at 95 + 150 = 245 from the panel's left and 400 - 110 - 140 = 150 above its bottom.
        box->setPosition(eng::Point(origin.x + 95.0f + column * (kBoxSide + 40.0f),
                                    origin.y + kPanelHeight - 110.0f - row * (kBoxSide + 30.0f)));
        menu->addChild(box);
        boxes_[i] = box;
    }
    eng::MenuItemFont* close = eng::MenuItemFont::create("X", this, menu_selector(HGameOnlinePrizeLayer::onClose));
    close->setPosition(eng::Point(origin.x + kPanelWidth - 24.0f, origin.y + kPanelHeight - 24.0f));
    // The close item shares the menu with the boxes, so its tag must stay outside the box indices
    // 0 to 7.
    close->setTag(kCloseMenuTag);
    menu->addChild(close);

    const eng::Color3B white(255, 255, 255);
    for (int tag : {kFreeLabelTag, kGoldLabelTag, kPriceLabelTag}) {
        // The three tags must stay consecutive, since the position is worked out from them: 20, 21
        // and 22 give offsets of 110, 320 and 530.
        const float x = origin.x + 110.0f + (tag - kFreeLabelTag) * 210.0f;
        HCommonFun::addLabelInNodeW(this, 3, tag, eng::Point(x, origin.y + 40.0f), "0", "Arial", 22.0f, 0.0f, white);
    }
}

void HGameOnlinePrizeLayer::setCount(int tag, int value) {
    // The label exists only after showUI, so a count that arrives earlier is dropped.
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(tag))) label->setString(std::to_string(value));
}

void HGameOnlinePrizeLayer::UpdateUI(BattleFanPaiVO* offer) {
    if (!offer) return;
    setCount(kFreeLabelTag, offer->getFreeLeftNum());
    setCount(kGoldLabelTag, offer->getGoldLeftNum());
    setCount(kPriceLabelTag, offer->getGoldPrice());
}

bool HGameOnlinePrizeLayer::isBoxOpen(int boxIndex) const {
    // The range is tested before the array is read, so a tag that is no box index simply counts as
    // not open.
    return boxIndex >= 0 && boxIndex < kBoxCount && open_[boxIndex];
}

void HGameOnlinePrizeLayer::OpenBoxByIndex(int boxIndex, int prizeType, int prizeId, int count, int thingId) {
    (void)thingId;
    if (boxIndex < 0 || boxIndex >= kBoxCount) {
        eng::log("HGameOnlinePrizeLayer: box %d of %d boxes ignored", boxIndex, kBoxCount);
        return;
    }
    // Recorded before the button is looked up, so a box without a button still counts as open.
    open_[boxIndex] = true;
    eng::MenuItem* box = boxes_[boxIndex];
    if (!box) return;
    box->setEnabled(false);
    box->setOpacity(120);
    // What the box held: a card shows its name; any other prize its id; then the count.
    std::string name;
    if (HCardModel* card = HCardCache::create(0)->getCardModelOf(prizeId)) name = card->getName();
    // With no card name to show, type 3 and id 250 with a count of 2 read "3:250 x2".
    if (name.empty()) name = std::to_string(prizeType) + ":" + std::to_string(prizeId);
    char text[160];
    // A long name is cut to fit the buffer, and the text always stays terminated.
    std::snprintf(text, sizeof text, "%s x%d", name.c_str(), count);
    // The label is a child of the layer, not of the box, so the box's lowered opacity is not set
    // on it.
    HCommonFun::addLabelInNodeW(this, 4, kPrizeLabelTagBase + boxIndex, box->getPosition(), text, "Arial", 18.0f,
                                kBoxSide, eng::Color3B(255, 220, 120));
}

void HGameOnlinePrizeLayer::onBox(eng::Ref* sender) {
    auto* box = dynamic_cast<eng::MenuItem*>(sender);
    // Presses on a box already revealed are ignored and make no sound.
    if (!box || isBoxOpen(box->getTag())) return;
    HSoundHelper::playSoundEffect(25);
    if (delegate_) delegate_->OnOpenBox(menuId_, box->getTag());
}

void HGameOnlinePrizeLayer::onClose(eng::Ref* sender) {
    (void)sender;
    OnExit();
}

void HGameOnlinePrizeLayer::OnExit() {
    // Keeps the window alive until the method ends, because leaving the parent may drop the last
    // reference.
    retain();
    removeUI();
    removeFromParentAndCleanup(true);
    release();
}
