/*
 * Shows a tip once per hero and walks through its texts and arrows. Creation refuses a seen tip,
 * fills in the texts, shows the layer and only then adds it to the node. Each tap drops the front
 * text and the front arrow together, so the two queues stay in step; the tap on the last text
 * calls removeUI, which stores the tip's bit, reports it and detaches the layer.
 */
#include "Game/Teach/HTipTeachLayer.h"

#include <climits>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"

namespace {

constexpr int kTipBitOffset = 8;
constexpr float kBounce = 15.0f;
constexpr float kBounceSeconds = 0.5f;

// The stored and sent integer is signed; the bits are handled unsigned.
int asSigned(std::uint32_t bits) {
    // Avoids converting an out-of-range value directly: 0xFFFFFFFF gives -0 - 1 = -1, and
    // 0x80000000 gives -2147483647 - 1, the smallest int.
    return bits <= static_cast<std::uint32_t>(INT_MAX) ? static_cast<int>(bits)
                                                       : -static_cast<int>(~bits) - 1;
}

// A missing picture's labelled stand-in takes the size the art has, so the text still lands on the bubble.
eng::Node* pictureOrSizedStandIn(const char* file, const eng::Size& artSize) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (sprite && !HCommonFun::isFileExist(file)) HCommonFun::scaleToSize(sprite, artSize);
    return sprite;
}

}  // namespace

// ---- Stored seen-tip bits ----

std::string HTipTeachLayer::storedKey() {
    return eng::String::createWithFormat("%d%s", Hero::getInstance()->getActorDBID(), "TeachID")->str();
}

std::uint32_t HTipTeachLayer::tipBit(int tipId) {
    // A mask of 0 means such a tip never counts as seen and closing it adds no bit.
    if (tipId < -kTipBitOffset) return 0;
    // Tip 3 gets bit 11 (0x800) and tip 23 gets bit 31. Tip 24 and above are held at bit 31 too,
    // as a shift by 32 or more is undefined; they therefore count as seen together with tip 23.
    const int bit = tipId >= 32 - kTipBitOffset ? 31 : tipId + kTipBitOffset;
    return std::uint32_t{1} << bit;
}

std::uint32_t HTipTeachLayer::storedBits() {
    return static_cast<std::uint32_t>(
        eng::UserDefault::getInstance()->getIntegerForKey(storedKey().c_str(), 0));
}

bool HTipTeachLayer::isSeen(int tipId) {
    return (storedBits() & tipBit(tipId)) != 0;
}

// ---- Creation ----

HTipTeachLayer* HTipTeachLayer::createTipsLayerWithTexts(eng::Node* node, int tipId,
                                                         const std::vector<int>& textIds) {
    if (!node || isSeen(tipId)) return nullptr;
    auto* tip = new HTipTeachLayer();
    if (!tip->init()) {
        // Not yet autoreleased, so a failed layer is deleted directly.
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    eng::Array* texts = eng::Array::create();
    for (int id : textIds) {
        if (id == 0) break;
        texts->addObject(eng::Integer::create(id));
    }
    // The id and texts must be in place before showUI, which draws the first text straight away.
    tip->setTeachTepID(tipId);
    tip->setStringArray(texts);
    // Ahead of every screen, whenever the screen under it registers for touches.
    tip->setTouchPriority(kScreenTouchPriority - 1);
    tip->showUI();
    node->addChild(tip, kZOrder, kTag);
    tip->setTouchEnabled(true);
    return tip;
}

HTipTeachLayer::~HTipTeachLayer() {
    eng::safeRelease(texts_);
}

void HTipTeachLayer::setStringArray(eng::Array* texts) {
    // Retained before the old array is released, so passing the array already held does not
    // destroy it. The array is shared, not copied: taps remove entries from the caller's array as
    // well.
    if (texts) texts->retain();
    eng::safeRelease(texts_);
    texts_ = texts;
}

// ---- Showing ----

void HTipTeachLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setModeDialog(true, eng::Rect(0.0f, 0.0f, win.width, win.height));
    setContentSize(win);

    const eng::Point girlAt(win.width * 0.3f, win.height * 0.5f);
    eng::Size girlSize;
    if (eng::Node* girl = pictureOrSizedStandIn("Teach_xinshoumeizi_1.png", eng::Size(180.0f, 300.0f))) {
        girl->setPosition(girlAt);
        addChild(girl, 0, kGirlTag);
        girlSize = girl->boundingBox().size;
    }
    if (eng::Node* bubble = pictureOrSizedStandIn("Teach_xsjc_10.png", eng::Size(420.0f, 200.0f))) {
        const eng::Size bubbleSize = bubble->boundingBox().size;
        // Puts the bubble's left edge against the girl's right edge, with both anchored at their
        // centres. In a window 960 wide the girl is at x = 288; widths of 180 and 420 put the
        // bubble at 288 + 300 = 588, and both edges at 378. Without a girl her width counts as 0.
        bubble->setPosition(
            eng::Point(girlAt.x + (girlSize.width + bubbleSize.width) * 0.5f, girlAt.y - 60.0f));
        addChild(bubble, 0, kBubbleTag);
    }
    showCurrentText();
}

void HTipTeachLayer::showCurrentText() {
    std::string text;
    // An empty or missing list gives id 0, which skips the lookup and leaves the label's text
    // empty.
    const int id =
        texts_ && texts_->count() > 0 ? static_cast<eng::Integer*>(texts_->objectAtIndex(0))->getValue() : 0;
    ConfigDataCenter* data = id > 0 ? ConfigDataCenter::current() : nullptr;
    if (StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr)
        if (eng::String* content = info->getContentDes()) text = content->str();
    // The old label goes first, because the new one takes the same tag.
    removeChildByTag(kTextTag, true);
    HCommonFun::addHtmlLabelWithImageInNodeW(this, 0, kTextTag, eng::Point(450.0f, 336.0f), text.c_str(),
                                             340.0f, 24.0f, HtmlColor(eng::Color3B(0, 0, 0)), 0, true, false);
}

void HTipTeachLayer::addJianTouStates(const std::vector<HJianTouState>& states) {
    for (const HJianTouState& state : states) {
        if (state.isEnd()) break;
        arrows_.push_back(state);
    }
    // New states join the back of the queue, so an arrow already showing stays at the front and is
    // drawn again.
    drawArrow();
}

void HTipTeachLayer::drawArrow() {
    if (arrows_.empty()) {
        removeChildByTag(kArrowTag, true);
        return;
    }
    auto* arrow = dynamic_cast<eng::Sprite*>(getChildByTag(kArrowTag));
    if (!arrow) {
        arrow = eng::Sprite::create("Teach_xinshoujiantou.png");
        if (!arrow) return;
        addChild(arrow, 1, kArrowTag);
    }
    const HJianTouState& state = arrows_.front();
    // The previous bounce repeats forever and would go on moving the sprite from its new position,
    // so it is stopped before the arrow is placed.
    arrow->stopAllActions();
    arrow->setPosition(state.point);
    arrow->setFlipY(state.flip);
    const eng::Point move(0.0f, state.flip ? -kBounce : kBounce);
    // The second move undoes the first, so the arrow returns to its point after each one-second
    // cycle: 15 up and back, or 15 down and back when flipped.
    arrow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(kBounceSeconds, move),
                              eng::MoveBy::create(kBounceSeconds, eng::Point(-move.x, -move.y)), nullptr)));
}

// ---- Taps and closing ----

bool HTipTeachLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // Fewer than two entries means the text on screen is the last. With three texts, the first two
    // taps advance and the third closes the tip.
    if (!texts_ || texts_->count() < 2) {
        removeUI();
        return true;
    }
    texts_->removeObjectAtIndex(0);
    showCurrentText();
    // When the arrows run out before the texts, drawArrow finds the queue empty and takes the
    // sprite away.
    if (!arrows_.empty()) {
        arrows_.pop_front();
        drawArrow();
    }
    return true;
}

void HTipTeachLayer::removeUI() {
    if (!isShowUI()) return;
    // Leaving the parent can drop the last reference; this one keeps the layer alive until the
    // function returns.
    eng::ScopedRetain hold(this);
    // Combined with the stored bits, so tips this hero saw earlier stay marked.
    const std::uint32_t bits = storedBits() | tipBit(tipId_);
    eng::UserDefault::getInstance()->setIntegerForKey(storedKey().c_str(), asSigned(bits));

    // The tip bits with the hero's current milestone (low byte of the tutorial flag) beneath them.
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (auto* proxy = dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME))) {
        const std::uint32_t milestone =
            static_cast<std::uint32_t>(Hero::getInstance()->getPropNum(86)) & 0xFFu;
        // With stored bits 0x800 and milestone 5 the message carries 0x805. The milestone replaces
        // the low byte only in what is sent; the stored integer keeps its own.
        proxy->sendTeachFlag(asSigned((bits & ~0xFFu) | milestone));
    }

    HBaseLayer::removeUI();
    if (getParent()) removeFromParentAndCleanup(true);
}
