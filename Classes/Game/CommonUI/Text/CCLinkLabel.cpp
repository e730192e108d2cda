/*
 * Builds single lines of text and, for the link kinds, turns a press and release on the text into
 * a call on a target object. The factories go through make, which adopts the label as a child and
 * fixes finished_ and underline_, the two flags canTouch later reads. The ccTouch functions
 * forward to the onTouch ones: an accepted begin sets the pressed state, and an end or a cancel
 * runs finishPress, which clears it and calls the target if the end still qualifies. A link calls
 * nothing until setBlock has given it a target and a callback.
 */
#include "Game/CommonUI/Text/CCLinkLabel.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/DrawPrimitives.h"
#include "engine/scene/Touch.h"

namespace {

const char* const kFont = "Arial";
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kCyan(43, 245, 245);
const eng::Color3B kYellow(255, 255, 0);
constexpr float kPressedScale = 1.04f;

}  // namespace

CCALabel* CCALabel::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* label = new CCALabel();
    if (!label->initWithString(text, fontName, fontSize, eng::Size(0, 0), eng::TextHAlignment::Center,
                               eng::TextVAlignment::Top)) {
        delete label;
        return nullptr;
    }
    return eng::autoreleased(label);
}

void CCALabel::draw() {
    eng::LabelTTF::draw();
    // The draw colour is shared state, so it is read before the underline changes it and put back
    // afterwards for whatever draws next.
    const eng::Color4F saved = eng::getDrawColor();
    eng::setDrawColor4B(43, 245, 245, 255);
    eng::setLineWidth(1.0f);
    eng::drawLine(eng::Point(0, 0), eng::Point(getContentSize().width, 0));
    eng::setDrawColor4F(saved.r, saved.g, saved.b, saved.a);
}

CCLinkLabel::~CCLinkLabel() {
    eng::safeRelease(target_);
}

CCLinkLabel* CCLinkLabel::make(eng::LabelTTF* label, const eng::Color3B& color, bool finished, bool underline) {
    auto* line = new CCLinkLabel();
    // A null label is tested first, so a failed label creation in a factory ends here as a null
    // result and init is not run.
    if (!label || !line->init()) {
        delete line;
        return nullptr;
    }
    line->label_ = label;
    line->finished_ = finished;
    line->underline_ = underline;
    line->fontSize_ = static_cast<int>(label->getFontSize());
    // With its anchor and position at the origin, the label covers the line's area from the
    // bottom-left corner, and the pressed scale grows it to the right and upward.
    label->setAnchorPoint(eng::Point(0, 0));
    label->setPosition(0, 0);
    line->addChild(label);
    line->setTextColor(color);
    line->setContentSize(label->getContentSize());
    line->setTouchPriority(kTouchPriority);
    line->setTouchEnabled(true);
    return eng::autoreleased(line);
}

CCLinkLabel* CCLinkLabel::createLabel(const std::string& text, int fontSize) {
    return make(eng::LabelTTF::create(text, kFont, static_cast<float>(fontSize)), kWhite, true, true);
}

CCLinkLabel* CCLinkLabel::createFinishLabel(const std::string& text, int fontSize) {
    CCLinkLabel* line = make(eng::LabelTTF::create(text, kFont, static_cast<float>(fontSize)), kWhite, true, true);
    if (!line) return nullptr;
    const char* finish = HLocalizedStringGetter::getStringByKey("Finish");
    eng::LabelTTF* mark =
        eng::LabelTTF::create(eng::String::createWithFormat("(%s)", finish ? finish : "")->str(), kFont, 24);
    mark->setColor(kYellow);
    mark->setAnchorPoint(eng::Point(0, 0));
    const eng::Size textSize = line->label_->getContentSize();
    mark->setPosition(textSize.width + 5, 0);
    line->addChild(mark);
    // The width covers text, gap and mark: a text 100 wide and a mark 60 wide put the mark at x =
    // 105 and give a width of 165. The height stays that of the text.
    line->setContentSize(eng::Size(textSize.width + 5 + mark->getContentSize().width, textSize.height));
    return line;
}

CCLinkLabel* CCLinkLabel::createLinkLabel(const std::string& text, int fontSize) {
    return make(CCALabel::create(text, kFont, static_cast<float>(fontSize)), kCyan, false, true);
}

CCLinkLabel* CCLinkLabel::CreateLinkLabelWithNoLine(const std::string& text, int fontSize) {
    return make(eng::LabelTTF::create(text, kFont, static_cast<float>(fontSize)), kCyan, false, false);
}

void CCLinkLabel::setTarget(eng::Ref* target) {
    eng::safeAssign(target_, target);
}

void CCLinkLabel::setBlock(eng::Ref* target, Handler callback, void* userData) {
    setTarget(target);
    callback_ = callback;
    // The target is retained but this is a bare pointer: whoever passes it must keep what it
    // points to valid for as long as the line can fire.
    userData_ = userData;
}

void CCLinkLabel::setTextColor(const eng::Color3B& color) {
    color_ = color;
    if (label_) label_->setColor(color);
}

void CCLinkLabel::setLinkString(const std::string& text) {
    if (!label_) return;
    // The text goes in before the size is read, because the label's content size follows its
    // string.
    label_->setString(text);
    setContentSize(label_->getContentSize());
}

bool CCLinkLabel::canTouch() const {
    // One hidden ancestor is enough to refuse the touch, so the whole parent chain is walked and
    // not just this node.
    for (const eng::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    if (finished_) return false;
    if (underline_) return dynamic_cast<CCALabel*>(label_) != nullptr;
    return getParent() != nullptr;
}

bool CCLinkLabel::onText(eng::Touch* touch) const {
    if (!label_ || !touch) return false;
    const eng::Point at = convertTouchToNodeSpace(touch);
    // The label is a direct child, so its bounding box is in this line's coordinates, the same
    // space the touch was converted to.
    return label_->boundingBox().containsPoint(at);
}

bool CCLinkLabel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // onText rejects a null touch and a null label, which is why both can be used below without
    // another test.
    if (!canTouch() || !onText(touch)) return false;
    // A link scrolled out of a clipping view takes no touch where it is not drawn.
    if (!isInsideAncestorClipping(touch->getLocation())) return false;
    label_->setScale(kPressedScale);
    pressed_ = true;
    return true;
}

void CCLinkLabel::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // The conditions are tested again because the line may have been hidden or given another
    // target since the begin. finishPress runs whatever the outcome, so the scale is reset in each
    // case.
    finishPress(canTouch() && target_ && callback_ && pressed_ && onText(touch));
}

void CCLinkLabel::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    finishPress(false);
}

void CCLinkLabel::finishPress(bool fire) {
    // The callback may close the screen that holds this line: keep the line (and with it the target)
    // alive until it returns, and leave the line as it was before calling.
    eng::ScopedRetain hold(this);
    if (label_) label_->setScale(1.0f);
    pressed_ = false;
    if (!fire) return;
    eng::Ref* target = target_;
    // The callback may give this line another target, which would drop the line's own reference to
    // this one in the middle of the call.
    eng::ScopedRetain holdTarget(target);
    (target->*callback_)(userData_);
}

bool CCLinkLabel::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    // Only the begin asks whether touches are enabled. Ends and cancels pass through, so a press
    // under way is still undone if touches are switched off meanwhile.
    if (!isTouchEnabled()) return false;
    return onTouchBegan(touch, event);
}

void CCLinkLabel::ccTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void CCLinkLabel::ccTouchEnded(eng::Touch* touch, eng::Event* event) {
    onTouchEnded(touch, event);
}

void CCLinkLabel::ccTouchCancelled(eng::Touch* touch, eng::Event* event) {
    onTouchCancelled(touch, event);
}
