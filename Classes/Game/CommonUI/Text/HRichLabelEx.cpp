/*
 * Lays out texts and pictures in lines, each line being a node under content_ whose y is the
 * line's vertical centre. AddString cuts a text into pieces that fit and passes them to
 * addFitting, while AddPic places one sprite; both start new lines through EnterPos and raise the
 * line height through growLine. They share the pen position, the height of the current line and
 * the width left on it, so elements appear in the order of the calls. Set the width before adding
 * content.
 */
#include "Game/CommonUI/Text/HRichLabelEx.h"

#include <cmath>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "platform/PlatformBridge.h"

namespace {

float measure(const std::string& text, const std::string& font, float size) {
    return PlatformBridge::get()->measureTextLength(text, font, static_cast<int>(size));
}

}  // namespace

HRichLabelEx* HRichLabelEx::create() {
    return eng::initAndAutorelease(new HRichLabelEx(), &HRichLabelEx::init);
}

bool HRichLabelEx::init() {
    content_ = eng::Layer::create();
    if (!content_) return false;
    content_->setPosition(eng::Point(0.0f, 0.0f));
    addChild(content_, 3);
    newLineNode(eng::Point(0.0f, 0.0f));
    return true;
}

void HRichLabelEx::newLineNode(const eng::Point& position) {
    currentLine_ = eng::Node::create();
    currentLine_->setPosition(position);
    content_->addChild(currentLine_);
}

void HRichLabelEx::setDimesionWidth(int width) {
    // A negative width counts as 0, which turns wrapping off. The remaining width restarts at the
    // full width whatever the current line already holds.
    lineWidth_ = width > 0 ? width : 0;
    remainWidth_ = lineWidth_;
}

void HRichLabelEx::growLine(float height) {
    if (height <= lineHeight_) return;
    // The line's top stays where it is; its centre moves down.
    currentLine_->setPositionY(currentLine_->getPosition().y - (height - lineHeight_) / 2.0f);
    lineHeight_ = height;
}

void HRichLabelEx::AddString(const char* text, const char* font, float size, const eng::Color3B& color) {
    if (!text || !*text) return;
    const std::string fontName = font ? font : "Arial";
    std::string rest = text;
    while (!rest.empty()) {
        // Also reached for the second break of "a\n\n": the first pass adds "a" and opens a line,
        // and this one leaves that line blank.
        if (rest == "\n") {
            EnterPos(static_cast<int>(lineHeight_));
            return;
        }
        growLine(size);
        const float width = measure(rest, fontName, size);
        const bool wraps = lineWidth_ > 0;
        if (rest.find('\n') == std::string::npos && (!wraps || width <= static_cast<float>(remainWidth_))) {
            addFitting(rest, fontName, size, color, width);
            return;
        }
        // The longest prefix that fits, ending at the first "\n" at the latest.
        std::size_t cut = 0;
        float cutWidth = 0.0f;
        bool atNewline = false;
        for (std::size_t i = 0; i < rest.size();) {
            if (rest[i] == '\n') {
                // The break belongs to the piece, so erasing the piece consumes it; addFitting
                // leaves it out of the label.
                cut = i + 1;
                atNewline = true;
                break;
            }
            const std::size_t next = i + HCommonFun::utf8Step(rest.data() + i, rest.size() - i);
            if (wraps) {
                const float w = measure(rest.substr(0, next), fontName, size);
                if (w > static_cast<float>(remainWidth_)) break;
                cutWidth = w;
            }
            cut = next;
            i = next;
        }
        if (cut == 0) {
            if (pen_.x > 0.0f) {  // try again on a line of its own
                // The new line has pen_.x at 0, so the next pass cannot come back here: it either
                // finds a fitting prefix or forces one character. That is what ends the loop.
                EnterPos(static_cast<int>(size));
                continue;
            }
            // Not even one character fits an empty line: it gets the line anyway.
            cut = HCommonFun::utf8Step(rest.data(), rest.size());
            cutWidth = measure(rest.substr(0, cut), fontName, size);
        }
        const std::string line = rest.substr(0, cut);
        if (!wraps) cutWidth = measure(line, fontName, size);
        addFitting(line, fontName, size, color, cutWidth);
        rest.erase(0, cut);
        // A trailing "\n" opens a new line even with no text left, so the next element added
        // starts there.
        if (atNewline || !rest.empty()) EnterPos(static_cast<int>(size));
    }
}

void HRichLabelEx::addFitting(const std::string& text, const std::string& font, float size,
                              const eng::Color3B& color, float width) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c != '\n') shown += c;
    }
    if (!shown.empty()) {
        eng::LabelTTF* label = eng::LabelTTF::create(shown, font, size);
        if (label) {
            label->setAnchorPoint(eng::Point(0.0f, 1.0f));
            label->setColor(color);
            label->setPosition(eng::Point(pen_.x, lineHeight_ / 2.0f));
            currentLine_->addChild(label);
        }
    }
    pen_.x += width;
    // A forced character can take this below zero; the next piece then fits nowhere on this line
    // and moves to a new one.
    if (lineWidth_ > 0) remainWidth_ -= static_cast<int>(width);
}

void HRichLabelEx::AddPic(const char* picture, float height) {
    eng::Sprite* sprite = picture && *picture ? eng::Sprite::create(picture) : nullptr;
    if (!sprite) {
        eng::log("Image not find");
        return;
    }
    const eng::Size own = sprite->getContentSize();
    // A picture 60 by 40 asked for at height 20 gets scale 0.5 and takes 30 of the width. The test
    // on its own height avoids dividing by zero.
    const float scale = (height == 1.0f || own.height <= 0.0f) ? 1.0f : height / own.height;
    sprite->setScale(scale);
    sprite->setAnchorPoint(eng::Point(0.0f, 0.5f));
    const float w = own.width * scale;
    const float h = own.height * scale;
    // The wrap comes before growLine, so a picture that moves on does not enlarge the line it
    // leaves.
    if (lineWidth_ > 0 && w > static_cast<float>(remainWidth_) && pen_.x > 0.0f) EnterPos(static_cast<int>(h));
    growLine(h);
    sprite->setPosition(eng::Point(pen_.x, 0.0f));
    currentLine_->addChild(sprite);
    pen_.x += w;
    if (lineWidth_ > 0) remainWidth_ -= static_cast<int>(w);
}

void HRichLabelEx::EnterPos(int height) {
    // The new line's top sits 2 below the old line's bottom; its node is at its centre.
    const float next = static_cast<float>(height > 0 ? height : 0);
    // After a line centred at -10 with height 20, a line of height 30 gets -10 - 10 - 2 - 15 =
    // -37, which puts its top at -22.
    pen_.y = currentLine_->getPosition().y - lineHeight_ / 2.0f - 2.0f - next / 2.0f;
    lineHeight_ = next;
    newLineNode(eng::Point(0.0f, pen_.y));
    eng::log("m_currentPos .y = %f", static_cast<double>(pen_.y));
    remainWidth_ = lineWidth_;
    pen_.x = 0.0f;
}

void HRichLabelEx::ResetContent() {
    content_->removeAllChildrenWithCleanup(true);
    lineHeight_ = 0.0f;
    // The removal took currentLine_ with it, so a new line node must replace it before anything
    // else is added.
    newLineNode(eng::Point(0.0f, 0.0f));
    pen_ = start_;
    remainWidth_ = lineWidth_;
}

float HRichLabelEx::GetCurrentHeight() const {
    // The centre's depth plus half the height: a line centred at -37 with height 30 gives 15 + 37
    // = 52.
    return lineHeight_ / 2.0f - currentLine_->getPosition().y;
}
