/*
 * Fills a coloured slot with child nodes found again by fixed tags: the goods picture, its count,
 * a selection frame and the marks. SetItem is the usual way in; it clears marks and selection,
 * draws the goods through ShowGoods and stores the item. FillItem builds on it and turns the slot
 * into a placeholder, for which GetItem gives null. Because the children are looked up by tag,
 * each adding method first checks or removes what is already there, so repeated calls do not pile
 * up nodes.
 */
#include "Game/CommonUI/Items/CItemViewBox.h"

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/Item.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace {

const eng::Color3B kFrameTint(155, 155, 155);
const eng::Color3B kGreen(41, 228, 27);

}  // namespace

CItemViewBox* CItemViewBox::create(const eng::Color4B& color, float width, float height) {
    auto* box = new CItemViewBox();
    if (!box->initWithColor(color, width, height)) {
        // A failed box still holds the reference from new, and release gives it back.
        box->release();
        return nullptr;
    }
    return eng::autoreleased(box);
}

// Pairs with safeAssign in setPItem: the slot holds its own reference to the item. The assistant
// box and the data pointer are not released here.
CItemViewBox::~CItemViewBox() { eng::safeRelease(item_); }

void CItemViewBox::setPItem(Item* item) { eng::safeAssign(item_, item); }

void CItemViewBox::ShowGoods(int goodsId, int count) {
    // The old picture and count go first, so an id without a record leaves the slot empty.
    if (getChildByTag(kPictureTag)) removeChildByTag(kPictureTag, true);
    if (getChildByTag(kCountTag)) removeChildByTag(kCountTag, true);
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = centre ? centre->GetGoodsInfoByID(goodsId) : nullptr;
    if (record) {
        eng::String* art = record->getArticleID_z();
        const std::string file =
            art && art->length() > 0 ? std::string(art->getCString()) + ".jpg" : std::string("zhuangbeizairu.png");
        eng::Sprite* picture = eng::Sprite::create(file);
        if (!picture) return;
        const eng::Size size = getContentSize();
        // Placed at the slot's own anchor point: a 100 x 100 slot anchored at 0.5, 0.5 puts the
        // picture at 50, 50.
        picture->setPosition(eng::Point(size.width * getAnchorPoint().x, size.height * getAnchorPoint().y));
        addChild(picture, 1, kPictureTag);
        if (eng::Sprite* frame = eng::Sprite::create("Character_SelecterFrame.png")) {
            const eng::Size p = picture->getContentSize();
            frame->setPosition(eng::Point(p.width / 2.0f, p.height / 2.0f));
            const int rank = record->GetRank();
            // The rank is an index into the colour table, so it is checked first; a rank outside 0
            // to 5 leaves the frame in its own colours.
            if (rank >= 0 && rank <= 5) frame->setColor(g_strEquipQualityColor[rank]);
            // As a child of the picture, the frame needs no tag and disappears together with it.
            picture->addChild(frame);
        }
        // A short fade-in for goods that differ from the last ones shown. Redrawing the same
        // goods, for instance after a change of count, does not flicker.
        if (goodsId != shownGoodsId_) {
            picture->setOpacity(55);
            picture->runAction(eng::FadeTo::create(0.05f, 255));
        }
        // A single piece carries no number.
        if (count > 1) {
            eng::LabelTTF* label = HCommonFun::addLabelInNode(
                this, 1, 0, eng::Point(0.85f * size.width, 0.22f * size.height), std::to_string(count).c_str(), "Arial",
                20.0f, 20, eng::Color3B(55, 255, 255), eng::TextHAlignment::Right, eng::TextVAlignment::Center);
            if (label) label->setTag(kCountTag);
        }
    }
    shownGoodsId_ = goodsId;
}

void CItemViewBox::SetItem(Item* item) {
    // Also resets the fill flag, so a slot that was a placeholder becomes an ordinary one again.
    RemoveBoxSign();
    RemoveSelectedFrame();
    auto* entry = item ? dynamic_cast<IContainerGoods*>(item->GetContext()) : nullptr;
    if (entry) {
        ShowGoods(static_cast<int>(entry->GetGoodsID()), item->GetRightNumber());
    } else {
        // Nothing to show (no item, or an item without goods): the slot is emptied.
        if (getChildByTag(kPictureTag)) removeChildByTag(kPictureTag, true);
        if (getChildByTag(kCountTag)) removeChildByTag(kCountTag, true);
    }
    setPItem(item);
}

// The order matters: SetItem clears the fill flag and the marks, so both are set after it. The
// fill sign shares z-order 1 with the picture and is drawn above it because it is added later. A
// null item just empties the slot.
void CItemViewBox::FillItem(Item* item) {
    SetItem(item);
    if (!item) return;
    fill_ = true;
    AddFillEquipIcon();
}

void CItemViewBox::ShowRightNum(bool show) {
    if (eng::Node* count = getChildByTag(kCountTag)) count->setVisible(show);
}

bool CItemViewBox::CheckTapBoxWithTouchPos(const eng::Point& point) const { return boundingBox().containsPoint(point); }

void CItemViewBox::addFrame(float scale, int tag, uint8_t opacity) {
    eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxB.png");
    if (!frame) return;
    frame->setColor(kFrameTint);
    const eng::Size size = getContentSize();
    frame->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    frame->setScale(scale);
    frame->setOpacity(opacity);
    // The negative z-order draws the frame behind the slot, so at scale 1.1 its rim shows around
    // the edge.
    addChild(frame, -1, tag);
}

// Shares its tag with AddSelectedEffectLayer, so a slot has one of the two frames at most and the
// first one added stays. The slot counts as selected even when the frame picture is missing.
void CItemViewBox::AddSelectedFrame() {
    if (!getChildByTag(kSelectedFrameTag)) addFrame(1.1f, kSelectedFrameTag, 255);
    selected_ = true;
}

void CItemViewBox::AddSelectedEffectLayer() {
    if (!getChildByTag(kSelectedFrameTag)) addFrame(0.9f, kSelectedFrameTag, 100);
    selected_ = true;
}

// A passing flash that leaves the selection as it is. The frame gets no tag, so
// RemoveSelectedFrame does not find it; it fades out in half a second and then removes itself.
void CItemViewBox::PlaySelectedEffect() {
    eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxB.png");
    if (!frame) return;
    frame->setColor(kFrameTint);
    const eng::Size size = getContentSize();
    frame->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    frame->setScale(1.1f);
    addChild(frame, -1);
    frame->runAction(eng::Sequence::createWithTwoActions(eng::FadeTo::create(0.5f, 0),
                                                         eng::RemoveSelf::create(true)));
}

void CItemViewBox::RemoveSelectedFrame() {
    if (getChildByTag(kSelectedFrameTag)) removeChildByTag(kSelectedFrameTag, true);
    selected_ = false;
}

void CItemViewBox::AddHeroEquipIcon() {
    if (getChildByTag(kEquippedTag)) return;
    const eng::Size size = getContentSize();
    eng::LabelTTF* label =
        HCommonFun::addLabelInNode(this, kMarkZOrder, 0, eng::Point(0.2f * size.width, 0.8f * size.height - 4.0f), "E", "Arial",
                                   24.0f, 10, kGreen, eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    // The tag is what the check at the top and RemoveBoxSign look for; without it a second call
    // would add another mark.
    if (label) label->setTag(kEquippedTag);
}

void CItemViewBox::AddFillEquipIcon() {
    if (getChildByTag(kFillTag)) return;
    eng::Sprite* sign = eng::Sprite::create("Prestige_icon_obtain.png");
    if (!sign) return;
    sign->setColor(kGreen);
    const eng::Size size = getContentSize();
    sign->setPosition(eng::Point(0.8f * size.width, 0.2f * size.height));
    addChild(sign, 1, kFillTag);
}

void CItemViewBox::AddExpireEquipIcon() {
    if (getChildByTag(kExpireTag)) return;
    const std::string text = stringResText(40001);
    const eng::Size size = getContentSize();
    eng::LabelTTF* label =
        HCommonFun::addLabelInNode(this, kMarkZOrder, 0, eng::Point(0.5f * size.width, 0.4f * size.height), text.c_str(), "Arial", 22.0f,
                                   10, eng::Color3B(231, 0, 0), eng::TextHAlignment::Center,
                                   eng::TextVAlignment::Center);
    if (label) label->setTag(kExpireTag);
}

void CItemViewBox::RemoveBoxSign() {
    for (int tag : {kEquippedTag, kFillTag, kExpireTag})
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    // From here GetItem returns the stored item again.
    fill_ = false;
}

CItemViewBox* CItemViewBox::clone() {
    const eng::Size size = getContentSize();
    CItemViewBox* copy = create(eng::Color4B(getColor().r, getColor().g, getColor().b, getOpacity()), size.width,
                                size.height);
    if (!copy) return nullptr;
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    // Has to come before SetItem. setOpacity also reaches the picture, which does not exist yet at
    // this point, so the copy's background turns transparent while its picture is visible.
    copy->setOpacity(0);
    copy->SetItem(item_);
    // The count label is made by SetItem, so it can be hidden only afterwards.
    copy->ShowRightNum(false);
    return copy;
}

// The picture is a separate child and is given the same value here; the count, the frames and the
// marks are not addressed.
void CItemViewBox::setOpacity(uint8_t opacity) {
    eng::LayerColor::setOpacity(opacity);
    if (eng::Node* picture = getChildByTag(kPictureTag)) picture->setOpacity(opacity);
}

void CItemViewBox::removeFromParentAndCleanup(eng::Node* node, void* data) {
    HBaseLayer::removeFromParentAndCleanup(node, data);
}
