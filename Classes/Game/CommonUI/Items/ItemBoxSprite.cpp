/*
 * Builds a picture and a text label that open a popup on the root node when touched. Both use the
 * same tagged slot there: the touch handlers empty it with removePopup before asking for a new
 * popup, because the show functions refuse an occupied slot. The picture decides on release, after
 * onTouchMoved has measured the movement, while the label decides as soon as the touch begins.
 * Each class also remembers its last opener, so a touch that misses closes the popup only through
 * that instance.
 */
#include "Game/CommonUI/Items/ItemBoxSprite.h"

#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"

namespace {

// Not retained; each class clears its pointer when the remembered instance goes.
ItemBoxSprite* g_spriteOpener = nullptr;
ItemBoxLabel* g_labelOpener = nullptr;

GoodsInfo* goodsRecord(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Ids below 1 and an absent config centre both give null, which callers take as having no
    // goods to show.
    return id > 0 && centre ? centre->GetGoodsInfoByID(id) : nullptr;
}

void removePopup() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (root && root->getChildByTag(kRootTagItemPopup)) root->removeChildByTag(kRootTagItemPopup, true);
}

void showGoodsPopup(GoodsInfo* record, const eng::Point& point) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!record || !root || root->getChildByTag(kRootTagItemPopup)) return;
    HEquipInfoLayer* popup = HEquipInfoLayer::create();
    if (!popup) return;
    popup->ShowUIWithGoods(record, point, false, nullptr, false, true, true);
    root->addChild(popup, kRootZOrderItemPopup, kRootTagItemPopup);
}

// Where a popup goes for a touch at x: the other half of the window.
eng::Point popupPoint(float x) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // In a window 960 wide, a touch at x 200 puts the popup at 720; one at exactly 480 counts as
    // the right half and gives 240. The height is always the middle of the window.
    return eng::Point(x < win.width / 2.0f ? 0.75f * win.width : 0.25f * win.width, win.height / 2.0f);
}

// Whether the world point lies in the node's box in its parent's space (never without a parent) and in view
// of every clipping ancestor.
bool inside(eng::Node* node, const eng::Point& world) {
    eng::Node* parent = node->getParent();
    return parent && node->boundingBox().containsPoint(parent->convertToNodeSpace(world)) &&
           node->isInsideAncestorClipping(world);
}

}  // namespace

// ---- ItemBoxSprite ----

ItemBoxSprite* ItemBoxSprite::create(const char* file) {
    eng::Sprite* picture = file ? eng::Sprite::create(file) : nullptr;
    if (!picture) return nullptr;
    auto* box = new ItemBoxSprite();
    if (!box->init()) {
        // Autorelease has not been called yet, so the reference from new must be dropped here by
        // hand.
        box->release();
        return nullptr;
    }
    box->autorelease();
    const eng::Size size = picture->getContentSize();
    box->setContentSize(size);
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    picture->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    box->picture_ = picture;
    box->showUI();
    box->addChild(picture);
    return box;
}

ItemBoxSprite::~ItemBoxSprite() {
    if (g_spriteOpener == this) g_spriteOpener = nullptr;
}

ItemBoxSprite* ItemBoxSprite::opener() { return g_spriteOpener; }

void ItemBoxSprite::SetGoodsID(int id, bool details) {
    goodsId_ = id;
    details_ = details;
}

void ItemBoxSprite::ShowDetailUIWithGoodsInfo(GoodsInfo* record, const eng::Point& point) {
    showGoodsPopup(record, point);
}

void ItemBoxSprite::RemoveDetailUI() { removePopup(); }

bool ItemBoxSprite::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Only the starting point is recorded; whether this is a tap or a drag is not known until
    // onTouchEnded.
    start_ = touch->getLocation();
    dragged_ = false;
    return false;
}

void ItemBoxSprite::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const eng::Point d = touch->getLocation() - start_;
    const float scale = view ? (view->getScaleX() + view->getScaleY()) / 2.0f : 1.0f;
    const int dpi = view && view->getDPI() > 0 ? view->getDPI() : 160;
    // The distance is scaled to screen pixels and divided by the dpi to get inches. At scale 1 and
    // 160 dpi the limit is 0.04375 * 160 = 7 units; at scale 2 it is 3.5. The flag is never reset
    // here, so a finger that returns to its start still counts as dragging.
    if (std::sqrt(d.x * d.x + d.y * d.y) * scale / static_cast<float>(dpi) > kDragInches) dragged_ = true;
}

void ItemBoxSprite::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Copied and reset before the early returns, so a drag that ends on a hidden box does not
    // carry over.
    const bool dragged = dragged_;
    dragged_ = false;
    if (!isVisible() || !getParent() || !getParent()->isVisible()) return;
    const eng::Point at = touch->getLocation();
    if (inside(this, at)) {
        GoodsInfo* record = details_ ? goodsRecord(goodsId_) : nullptr;
        // Without details or a record the box does nothing, and a popup that is already open
        // stays.
        if (!record) return;
        removePopup();
        g_spriteOpener = this;
        if (!dragged) ShowDetailUIWithGoodsInfo(record, popupPoint(at.x));
    } else if (g_spriteOpener == this) {
        // A release outside closes the popup only when this box was the last opener; other boxes
        // leave it alone.
        removePopup();
        g_spriteOpener = nullptr;
    }
}

void ItemBoxSprite::setOpacity(uint8_t opacity) {
    HBaseLayer::setOpacity(opacity);
    // The picture is a separate child node, so the opacity is handed on to it explicitly.
    if (picture_) picture_->setOpacity(opacity);
}

// ---- ItemBoxLabel ----

ItemBoxLabel* ItemBoxLabel::create(const char* text, const char* font, float size, float width,
                                   const eng::Color3B& color, eng::TextHAlignment hAlign,
                                   eng::TextVAlignment vAlign) {
    auto* box = new ItemBoxLabel();
    if (!box->init()) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    box->label_ = HCommonFun::addLabelInNodeW(box, 0, 0, eng::Point(0.0f, 0.0f), text ? text : "", font, size, width,
                                              color, hAlign, vAlign);
    // The layer takes the label's size. If no label was made, the size is left as it is and
    // onTouchBegan can never report a hit.
    if (box->label_) box->setContentSize(box->label_->getContentSize());
    box->showUI();
    return box;
}

ItemBoxLabel::~ItemBoxLabel() {
    if (g_labelOpener == this) g_labelOpener = nullptr;
}

ItemBoxLabel* ItemBoxLabel::opener() { return g_labelOpener; }

void ItemBoxLabel::SetGoodsID(int id, bool details) {
    goodsId_ = id;
    details_ = details;
}

void ItemBoxLabel::SetCardID(int id, bool details) {
    cardId_ = id;
    // The flag is shared with SetGoodsID, so whichever setter runs last decides for both goods and
    // card.
    details_ = details;
}

void ItemBoxLabel::ShowDetailUIWithGoodsInfo(GoodsInfo* record, const eng::Point& point) {
    showGoodsPopup(record, point);
}

bool ItemBoxLabel::ShowDetailUIWithCardID(int cardId, const eng::Point& point) {
    (void)point;
    eng::Node* root = getRootNode();
    if (!root || root->getChildByTag(kRootTagItemPopup)) return false;
    HCardSprite* card = HCardSprite::create(cardId, false, false);
    if (!card) return false;
    // The card goes into the same slot as the goods popup, so removePopup closes either one. It is
    // not positioned here, as the point is ignored.
    root->addChild(card, kRootZOrderItemPopup, kRootTagItemPopup);
    return true;
}

void ItemBoxLabel::RemoveDetailUI() { removePopup(); }

bool ItemBoxLabel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    const eng::Point at = touch->getLocation();
    // The label sits at the layer's origin with its own anchor; a part scrolled out of view is not hit.
    const bool hit = label_ && getParent() && label_->boundingBox().containsPoint(convertToNodeSpace(at)) &&
                     isInsideAncestorClipping(at);
    if (hit) {
        // A hit with details off returns before the closing branch, so an open popup stays even if
        // this label opened it.
        if (!details_) return false;
        const eng::Point point = popupPoint(at.x);
        // Goods take precedence over the card. The card is used only when the goods id is below 1;
        // a positive id without a record opens nothing and does not fall back to the card.
        if (GoodsInfo* record = goodsRecord(goodsId_)) {
            removePopup();
            g_labelOpener = this;
            ShowDetailUIWithGoodsInfo(record, point);
        } else if (goodsId_ < 1 && cardId_ >= 1) {
            removePopup();
            // A card whose widget cannot be made opens nothing and is not remembered.
            g_labelOpener = ShowDetailUIWithCardID(cardId_, point) ? this : nullptr;
        }
    } else if (g_labelOpener == this) {
        removePopup();
        g_labelOpener = nullptr;
    }
    return false;
}
