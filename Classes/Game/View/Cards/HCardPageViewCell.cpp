/*
 * Builds a 126 by 200 cell holding a small card widget with a text label under it, both found
 * again by tag instead of by stored pointers. create places the widget; the label appears when
 * updateNewNumber is called, which replaces the previous one. Colour, gray and opacity are passed
 * on to the child they concern, if it exists.
 */
#include "Game/View/Cards/HCardPageViewCell.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"

namespace {

constexpr float kCellWidth = 126.0f;
constexpr float kCellHeight = 200.0f;

}  // namespace

// A null card still gives a cell of full size, just empty; so does a card whose widget cannot be
// created.
HCardPageViewCell* HCardPageViewCell::create(Card* card) {
    auto* cell = new HCardPageViewCell();
    cell->autorelease();
    cell->setContentSize(eng::Size(kCellWidth, kCellHeight));
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setInfo(card);
    if (card) {
        if (HCardSprite* widget = HCardSprite::create(card->getID(), card->isNew(), true)) {
            widget->setPosition(eng::Point(kCellWidth / 2.0f, kCellHeight / 2.0f + 12.0f));
            cell->addChild(widget, 1, kTagCard);
            widget->showUI();
        }
    }
    return cell;
}

HCardPageViewCell::~HCardPageViewCell() { eng::safeRelease(info_); }

void HCardPageViewCell::setInfo(Card* card) { eng::safeAssign(info_, card); }

HCardSprite* HCardPageViewCell::getCardSprite() const {
    return dynamic_cast<HCardSprite*>(getChildByTag(kTagCard));
}

eng::LabelTTF* HCardPageViewCell::getCountLabel() const {
    return dynamic_cast<eng::LabelTTF*>(getChildByTag(kTagCount));
}

void HCardPageViewCell::updateNewNumber(int style, int unused) {
    (void)unused;
    if (!info_) return;
    const int count = useViewCount ? info_->getViewNum() : info_->getNum();
    if (count < 1) return;
    shown_ = count;
    // Adding a child does not replace one with the same tag, so the old label has to go first or
    // both would be drawn.
    if (getChildByTag(kTagCount)) removeChildByTag(kTagCount, true);
    char text[160];
    float size = 16.0f;
    eng::Point at(kCellWidth / 2.0f, 10.0f);
    CardInfo* row = ConfigDataCenter::current() ? ConfigDataCenter::current()->getCardInfoOf(info_->getID()) : nullptr;
    // A missing config row or name leaves the name part of the text empty.
    const char* name = row && row->getName() ? row->getName()->getCString() : "";
    switch (style) {
        case kCardCellTimes:
            std::snprintf(text, sizeof text, "X%d", count);
            size = 20.0f;
            at = eng::Point(kCellWidth / 2.0f, -15.0f + 20.0f);
            break;
        case kCardCellCountUnitName:
            // A count of 3 gives "3", then the text for "Zhang", then the card's name.
            std::snprintf(text, sizeof text, "%d%s%s", count, HLocalizedStringGetter::getStringByKey("Zhang"), name);
            size = 18.0f;
            break;
        default: std::snprintf(text, sizeof text, "%s", name); break;
    }
    // The stored colour is used, so one set before the label existed still applies.
    HCommonFun::addLabelInNodeW(this, 2, kTagCount, at, text, "Arial", size, 0.0f, colour_);
}

void HCardPageViewCell::updateFontColor(const eng::Color3B& colour) {
    colour_ = colour;
    if (eng::LabelTTF* label = getCountLabel()) label->setColor(colour);
}

void HCardPageViewCell::CardSpriteWithGrayColor(bool gray) {
    if (HCardSprite* widget = getCardSprite()) widget->CardSpriteWithGrayColor(gray);
}

void HCardPageViewCell::setOpacity(uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    if (HCardSprite* widget = getCardSprite()) widget->setOpacity(opacity);
    if (eng::LabelTTF* label = getCountLabel()) label->setOpacity(opacity);
}
