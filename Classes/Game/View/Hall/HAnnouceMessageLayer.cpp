/*
 * Runs a ticker: announcements wait in queue_, and one at a time becomes current_, gets a label
 * and slides to the left. showAnnouncement adds, updates or withdraws an entry and restarts the
 * timer of OnUpdateTime, which counts the waits down and hands a due entry to showNext. When the
 * move finishes, AnnounceMoveEnd requeues the entry with its interval as the wait, or drops it.
 * queue_ and current_ hold references, while label_ and scroll_ are plain pointers to child nodes
 * and must be nulled when those nodes go.
 */
#include "Game/View/Hall/HAnnouceMessageLayer.h"

#include <cmath>
#include <limits>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"

namespace {

constexpr float kMarkupHeight = 60.0f;
constexpr float kMarkupFontSize = 26.0f;
constexpr float kPlainFontSize = 32.0f;
const eng::Color3B kPlainColour(255, 236, 150);
const eng::Color3B kStrokeColour(0, 0, 0);

// The whole part (towards zero) of wait - dt, worked out in double so that a server's wait time near the
// ends of int neither loses the step nor overflows, and kept within int.
int waitAfter(int wait, float dt) {
    // A wait of 5 with dt 1.5 leaves 3.5, which is kept as 3.
    const double left = std::trunc(static_cast<double>(wait) - static_cast<double>(dt));
    // Written as a negated test so that NaN also ends here; converting NaN or an out-of-range
    // double to int is undefined.
    if (!(left > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (left > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(left);
}

// The markup flag alone is not enough: content without a "<font" tag is drawn as a plain stroked
// label.
bool holdsMarkup(const HAnnounceInfo* info) {
    const eng::String* content = info->getContent();
    return info->isMarkup() && content && content->str().find("<font") != std::string::npos;
}

}  // namespace

HAnnouceMessageLayer::~HAnnouceMessageLayer() {
    eng::safeRelease(queue_);
    eng::safeRelease(current_);
}

void HAnnouceMessageLayer::setAnnounceQueue(eng::Array* queue) { eng::safeAssign(queue_, queue); }
void HAnnouceMessageLayer::setlastAnnounce(HAnnounceInfo* info) { eng::safeAssign(current_, info); }

void HAnnouceMessageLayer::showAnnouncement(HAnnounceInfo* info) {
    // Keeps info alive to the end of the call, even if the queue or current_ drops its reference
    // on the way.
    eng::ScopedRetain keep(info);
    if (getParent()) getParent()->reorderChild(this, kZOrder);
    showUI();
    setVisible(true);
    if (!info) return;
    buildOnce();
    if (!queue_) setAnnounceQueue(eng::Array::create());
    // Read before info is queued, because afterwards the count could no longer be zero.
    const bool idle = queue_->count() == 0 && !current_;

    HAnnounceInfo* queued = nullptr;
    for (eng::Ref* object : *queue_) {
        auto* waiting = static_cast<HAnnounceInfo*>(object);
        if (waiting->getID() == info->getID()) {
            queued = waiting;
            break;
        }
    }
    if (queued) {
        // For a queued id, a repeat count of zero or less withdraws the entry. A new id is queued
        // whatever its count, so it can still run once.
        if (info->getRepeatCount() > 0)
            queued->updateWithInfo(info);
        else
            queue_->removeObject(queued);
        if (idle) showNext();
    } else {
        info->setWaitTime(kNewWaitTime);
        queue_->addObject(info);
        if (!scrolling_ && current_ && current_->getWaitTime() >= 1) {
            queue_->addObject(current_);
            // The label has to go before showNext, which builds a new one only when label_ is
            // null.
            removeLabel();
            setlastAnnounce(nullptr);
            showNext();
        } else if (idle) {
            showNext();
        }
    }
    // Removing the timer first restarts its period, so the next tick comes a full second after the
    // latest announcement.
    unschedule(schedule_selector(HAnnouceMessageLayer::OnUpdateTime));
    schedule(schedule_selector(HAnnouceMessageLayer::OnUpdateTime), 1.0f);
}

void HAnnouceMessageLayer::buildOnce() {
    // The frame child marks the strip as built; removeUI removes it, so the next announcement
    // builds the strip again.
    if (getChildByTag(kFrameTag)) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    eng::Sprite* frame = eng::Sprite::create("GameHall_tishidi.png");
    if (!frame) {
        frame = eng::Sprite::create();
        frame->setContentSize(eng::Size(700.0f, 50.0f));
    }
    frame->setPosition(eng::Point(window.width / 2.0f + 60.0f, window.height - 32.0f));
    addChild(frame, -1, kFrameTag);
    const eng::Size size = frame->getContentSize();
    // With the 700 by 50 fallback frame the view is 630 wide; starting at x 60, it leaves 10 free
    // on the right.
    scroll_ = HScrollView::create(eng::Size(std::max(size.width - 70.0f, 1.0f), size.height), nullptr);
    scroll_->setDirection(kHScrollViewDirectionHorizontal);
    scroll_->setTouchEnabled(false);
    scroll_->touchScrollEnabled = false;
    scroll_->setPosition(eng::Point(60.0f, 0.0f));
    frame->addChild(scroll_, 1, kScrollTag);
    setStripVisible(false);
}

void HAnnouceMessageLayer::setStripVisible(bool visible) {
    if (eng::Node* frame = getChildByTag(kFrameTag)) frame->setVisible(visible);
    if (scroll_) scroll_->setVisible(visible);
}

void HAnnouceMessageLayer::OnUpdateTime(float dt) {
    if (!queue_ || queue_->count() == 0) return;
    HAnnounceInfo* chosen = nullptr;
    for (eng::Ref* object : *queue_) {
        auto* info = static_cast<HAnnounceInfo*>(object);
        // Waits run down even while a label is scrolling, so several entries may be due when it
        // ends. On equal waits the one nearer the front of the queue wins.
        info->setWaitTime(waitAfter(info->getWaitTime(), dt));
        if (!chosen || info->getWaitTime() < chosen->getWaitTime()) chosen = info;
    }
    if (scrolling_ || !chosen || chosen->getWaitTime() >= 1) return;
    // current_ takes its reference before the queue gives up its own, so the entry is not freed in
    // between.
    setlastAnnounce(chosen);
    queue_->removeObject(chosen);
    showNext();
}

// Uses current_ if the caller has set it, otherwise takes the front of the queue without comparing
// waits. An existing label is moved on from where it stands.
void HAnnouceMessageLayer::showNext() {
    if (!scroll_) return;
    scrolling_ = true;
    setStripVisible(true);
    if (!label_) {
        if (!current_ && queue_ && queue_->count() > 0) {
            setlastAnnounce(static_cast<HAnnounceInfo*>(queue_->objectAtIndex(0)));
            queue_->removeObjectAtIndex(0);
        }
        if (!current_ || !makeLabel()) {
            // Nothing to show: the announcement is dropped and the ticker stays idle.
            scrolling_ = false;
            setStripVisible(false);
            setlastAnnounce(nullptr);
            return;
        }
    }
    const float width = label_->getContentSize().width;
    const float x = label_->getPosition().x;
    label_->stopAllActions();
    // The time follows from the distance, so long and short texts move equally fast: from x 630
    // with width 650 it is 1280 / 128 = 10 seconds.
    label_->runAction(eng::Sequence::create(
        eng::MoveTo::create((x + width) / speed(), eng::Point(-width, label_->getPosition().y)),
        eng::CallFunc::create(this, callfunc_selector(HAnnouceMessageLayer::AnnounceMoveEnd)), nullptr));
}

bool HAnnouceMessageLayer::makeLabel() {
    eng::String* content = current_->getContent();
    if (!content || content->length() == 0) return false;
    const eng::Size view = scroll_->getViewSize();
    eng::Node* container = scroll_->getContainer();
    if (holdsMarkup(current_)) {
        // This first call has no parent and serves only to measure the text; the layer needs that
        // size, and showNext reads the layer's width for the move.
        const eng::Size size = HCommonFun::addHtmlLabelInNodeW(nullptr, 0, 0, eng::Point(), content->getCString(), 0.0f,
                                                               kMarkupFontSize, HtmlColor(), 0, false, true);
        if (size.width < 1.0f) return false;
        eng::Layer* layer = eng::Layer::create();
        layer->setContentSize(eng::Size(size.width, kMarkupHeight));
        HCommonFun::addHtmlLabelInNodeW(layer, 1, 1, eng::Point(0.0f, (kMarkupHeight + size.height) / 2.0f),
                                        content->getCString(), 0.0f, kMarkupFontSize, HtmlColor(), 0, false, true);
        // Starts at the view's right edge, centred vertically: a view 50 high gives y -5, so the
        // 60 high layer overhangs by 5 at top and bottom.
        layer->setPosition(eng::Point(view.width, (view.height - kMarkupHeight) / 2.0f));
        container->addChild(layer, 1);
        label_ = layer;
    } else {
        eng::LabelTTF* plain = HCommonFun::addStrokeLabelInNodeW(
            container, 1, 0, eng::Point(view.width, view.height / 2.0f), content->getCString(), "Arial",
            kPlainFontSize, 0.0f, kPlainColour, eng::TextHAlignment::Left, eng::TextVAlignment::Center, 1.0f,
            kStrokeColour);
        if (!plain) return false;
        label_ = plain;
    }
    return true;
}

void HAnnouceMessageLayer::AnnounceMoveEnd() {
    scrolling_ = false;
    if (label_) {
        label_->stopAllActions();
        const eng::Size view = scroll_ ? scroll_->getViewSize() : eng::Size();
        label_->setPosition(eng::Point(view.width, label_->getPosition().y));
    }
    setStripVisible(false);
    if (current_) {
        // The server's count may be the lowest int: it stays there rather than wrapping round.
        const int repeats = current_->getRepeatCount();
        current_->setRepeatCount(repeats > std::numeric_limits<int>::min() ? repeats - 1 : repeats);
        // A count of 3 becomes 2 and the entry waits again; a count of 1 becomes 0 and it is not
        // requeued. Requeuing comes before current_ is cleared so that a reference remains.
        if (current_->getRepeatCount() > 0) {
            current_->setWaitTime(current_->getInterval());
            if (!queue_) setAnnounceQueue(eng::Array::create());
            queue_->addObject(current_);
        }
    }
    removeLabel();
    // No successor is started here: the next OnUpdateTime tick picks it, as scrolling_ is now
    // false.
    setlastAnnounce(nullptr);
}

void HAnnouceMessageLayer::removeLabel() {
    if (!label_) return;
    label_->stopAllActions();
    label_->removeFromParentAndCleanup(true);
    label_ = nullptr;
}

void HAnnouceMessageLayer::removeUI() {
    unschedule(schedule_selector(HAnnouceMessageLayer::OnUpdateTime));
    setAnnounceQueue(nullptr);
    setlastAnnounce(nullptr);
    // Both nodes are destroyed with the children below, so the pointers are cleared first;
    // showNext returns at once while scroll_ is null.
    label_ = nullptr;
    scroll_ = nullptr;
    scrolling_ = false;
    removeAllChildrenWithCleanup(true);
    HBaseLayer::removeUI();
    setVisible(false);
}
