#pragma once

#include "engine/scene/Node.h"

class Card;
class HCardSprite;
namespace eng {
class LabelTTF;
}

// How a card cell writes its count.
enum HCardTableViewStyle {
    kCardCellCountUnitName = 2,
    kCardCellTimes = 3,
    kCardCellName = 4,
};

// One cell of the deck editor's strips: a small card widget and its count below.
class HCardPageViewCell : public eng::Node {
public:
    static constexpr int kTagCard = 2101;
    static constexpr int kTagCount = 2102;

    static HCardPageViewCell* create(Card* card);
    ~HCardPageViewCell() override;

    Card* getInfo() const { return info_; }
    void setInfo(Card* card);
    HCardSprite* getCardSprite() const;
    eng::LabelTTF* getCountLabel() const;
    // Set: the count shown is the view count; clear: the owned count.
    bool useViewCount = false;

    // Rebuilds the count label; a count below 1 changes nothing. The number is not used.
    void updateNewNumber(int style, int unused = 0);
    void updateFontColor(const eng::Color3B& colour);
    void CardSpriteWithGrayColor(bool gray);
    void setOpacity(uint8_t opacity) override;
    int getShownCount() const { return shown_; }

private:
    HCardPageViewCell() = default;

    Card* info_ = nullptr;
    int shown_ = -1;
    eng::Color3B colour_ = eng::Color3B(255, 255, 255);
};
