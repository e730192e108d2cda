/*
 * Runs a queue of texts through a self-renewing action chain. Adding a text starts
 * DelayTimeCallBack when no chain runs; that shows the head of the queue and schedules
 * nextFloatMessage, which drops the head and starts over while texts remain. The head therefore
 * stays in waiting_ while its toast is new, and headShown_ tells the two states apart. Toasts are
 * tracked by tag only, and pruneShown matches the tag list with the children that still exist.
 */
#include "Game/CommonUI/Dialogs/HFloatMessageView.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"

namespace {

// Action tag of the 0.8 s chain on the view.
constexpr int kChainAction = 9210;
// Row height and the height above its start at which a pushed toast leaves.
constexpr float kRowHeight = 40.0f;
constexpr float kLeaveHeight = 180.0f;
// In points per second; a toast in row 1 has 180 - 40 = 140 points left and takes about 0.61 s.
constexpr float kLeaveSpeed = 230.0f;

// An entry that is not an engine integer gives 0, which lies outside the toast tags 21 to 23.
int tagAt(eng::Array* tags, std::size_t index) {
    auto* value = dynamic_cast<eng::Integer*>(tags->objectAtIndex(index));
    return value ? value->getValue() : 0;
}

}  // namespace

HFloatMessageView* HFloatMessageView::create() {
    return eng::initAndAutorelease(new HFloatMessageView(), &HFloatMessageView::init);
}

HFloatMessageView::HFloatMessageView() {
    setFMessage(eng::Array::create());
    setConMessage(eng::Array::create());
}

HFloatMessageView::~HFloatMessageView() {
    eng::safeRelease(shown_);
    eng::safeRelease(waiting_);
}

void HFloatMessageView::setFMessage(eng::Array* tags) {
    eng::safeAssign(shown_, tags);
}

// The new texts come without positions, so each gets the current centre, which keeps waitingAt_ as
// long as waiting_. Nothing is shown from here; a chain has to reach the texts.
void HFloatMessageView::setConMessage(eng::Array* texts) {
    eng::safeAssign(waiting_, texts);
    waitingAt_.assign(waiting_ ? waiting_->count() : 0, centre());
    headShown_ = false;
}

eng::Point HFloatMessageView::centre() const {
    const eng::Size size = getContentSize();
    return eng::Point(size.width / 2.0f, size.height / 2.0f);
}

void HFloatMessageView::showFloatMessage(eng::String* text) {
    // The size must be set before centre() is evaluated, because the centre is half the content
    // size.
    setContentSize(eng::Director::getInstance()->getWinSize());
    showFloatMessage(text, centre());
}

void HFloatMessageView::showFloatMessage(eng::String* text, const eng::Point& at) {
    setContentSize(eng::Director::getInstance()->getWinSize());
    setZOrder(kViewZOrder);
    createFloatMessage(text, at);
}

void HFloatMessageView::createFloatMessage(eng::String* text) {
    createFloatMessage(text, centre());
}

void HFloatMessageView::createFloatMessage(eng::String* text, const eng::Point& at) {
    if (!text || !waiting_) return;
    // Text and position are appended together; DelayTimeCallBack and nextFloatMessage rely on both
    // queues having the same order.
    waiting_->addObject(eng::String::create(text->getCString()));
    waitingAt_.push_back(at);
    if (chainRunning()) return;
    // No chain runs (the first text, or the chain was stopped): a text already shown is done.
    if (headShown_)
        nextFloatMessage();
    else
        DelayTimeCallBack();
}

bool HFloatMessageView::chainRunning() const {
    return getActionByTag(kChainAction) != nullptr;
}

void HFloatMessageView::pruneShown() {
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (std::size_t i = shown_->count(); i-- > 0;) {
        const int tag = tagAt(shown_, i);
        if (!getChildByTag(tag)) {
            shown_->removeObjectAtIndex(i);
            startHeight_.erase(tag);
        }
    }
}

// Gives the lowest unused tag: with 21 and 23 on screen it returns 22. DelayTimeCallBack asks only
// when fewer than three toasts are listed, so the final return is a fallback.
int HFloatMessageView::freeTag() const {
    for (int tag = kFirstToastTag; tag < kFirstToastTag + kToastCount; ++tag) {
        bool used = false;
        for (std::size_t i = 0; i < shown_->count(); ++i) used = used || tagAt(shown_, i) == tag;
        if (!used) return tag;
    }
    return kFirstToastTag;
}

void HFloatMessageView::DelayTimeCallBack() {
    if (!waiting_ || waiting_->count() == 0) return;
    auto* text = dynamic_cast<eng::String*>(waiting_->objectAtIndex(0));
    const eng::Point at = waitingAt_.empty() ? centre() : waitingAt_.front();
    // Ended toasts must leave the list before it is counted, or they would push out one still
    // visible.
    pruneShown();
    int tag;
    if (static_cast<int>(shown_->count()) >= kToastCount) {
        // With three toasts up, the oldest is removed at once and the new one takes over its tag.
        tag = tagAt(shown_, 0);
        if (getChildByTag(tag)) removeChildByTag(tag, true);
        shown_->removeObjectAtIndex(0);
    } else {
        tag = freeTag();
    }
    HCommonFun::playLabelEffectInNode(this, kToastZOrder, tag, at, text ? text->getCString() : "", "Arial", 32.0f,
                                      kToastLineCharacters, eng::Color3B(255, 255, 255));
    startHeight_[tag] = at.y;
    shown_->addObject(eng::Integer::create(tag));
    // The older toasts move up: the one before the new toast by one row, the one before it by two.
    const std::size_t count = shown_->count();
    for (std::size_t i = 0; i + 1 < count; ++i)
        resetrunAction(getChildByTag(tagAt(shown_, i)), static_cast<int>(count - 1 - i));
    headShown_ = true;
    // Needed for each toast, since update unschedules itself once the list is empty.
    scheduleUpdate();
    eng::Action* chain = eng::Sequence::createWithTwoActions(
        eng::DelayTime::create(kToastInterval), eng::CallFunc::create(this, callfunc_selector(HFloatMessageView::nextFloatMessage)));
    chain->setTag(kChainAction);
    runAction(chain);
}

void HFloatMessageView::update(float dt) {
    (void)dt;
    pruneShown();
    if (shown_->count() == 0) unscheduleUpdate();
}

void HFloatMessageView::nextFloatMessage() {
    if (waiting_ && waiting_->count() > 0) {
        waiting_->removeObjectAtIndex(0);
        if (!waitingAt_.empty()) waitingAt_.pop_front();
    }
    // Cleared before the next text is shown, because DelayTimeCallBack sets it again. With an
    // empty queue it stays false, so the next text added is shown directly.
    headShown_ = false;
    if (waiting_ && waiting_->count() > 0) DelayTimeCallBack();
}

// Example: a toast started at height 320 and pushed to row 2 has d = 80; it moves to 400 in 0.1 s,
// then to 500 in 100 / 230, about 0.43 s, and is removed.
void HFloatMessageView::resetrunAction(eng::Node* toast, int rows) {
    if (!toast) return;
    auto start = startHeight_.find(toast->getTag());
    const float base = start != startHeight_.end() ? start->second : centre().y;
    const float d = kRowHeight * static_cast<float>(rows);
    // A toast already above its row keeps its present actions, so it is never pulled back down.
    if (toast->getPositionY() > base + d) return;
    const float x = toast->getPositionX();
    // This also stops any removal the toast had pending, so the new sequence has to end with one
    // of its own. The max below keeps the duration from going negative from row 5 on, where d =
    // 200 exceeds 180.
    toast->stopAllActions();
    toast->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.1f, eng::Point(x, base + d)),
        eng::MoveTo::create(std::max(0.0f, (kLeaveHeight - d) / kLeaveSpeed), eng::Point(x, base + kLeaveHeight)),
        // Any non-null data pointer asks for cleanup.
        eng::CallFuncN::create([](eng::Node* node) { HBaseLayer::removeFromParentAndCleanup(node, node); }),
        nullptr));
}
