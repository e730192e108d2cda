#pragma once

#include <string>

#include "engine/scene/Node.h"

class Card;
class HCardSprite;
namespace eng {
class MenuItemSprite;
}

// One card slot of a fusion tab: a background button and, with a card, a small card widget on it.
class HFCardSprite : public eng::Node {
public:
    static constexpr int kTagButton = 1;
    static constexpr int kTagCard = 2;

    // ownTap: a tap on the slot goes to the click listener; otherwise the card shown opens its large picture.
    static HFCardSprite* create(const char* picture, bool ownTap);
    ~HFCardSprite() override;

    void addClickListener(eng::Ref* target, eng::SEL_MenuHandler callback);
    // Null forgets the card and removes its widget.
    void updateCardSprite(Card* card);
    Card* getCard() const { return card_; }
    HCardSprite* getCardWidget() const { return widget_; }
    eng::MenuItemSprite* getButton() const { return button_; }

private:
    HFCardSprite() = default;
    bool initWith(const char* picture, bool ownTap);
    void onPress(eng::Ref* sender);

    Card* card_ = nullptr;
    HCardSprite* widget_ = nullptr;
    eng::MenuItemSprite* button_ = nullptr;
    bool ownTap_ = false;
    eng::Ref* target_ = nullptr;
    eng::SEL_MenuHandler callback_ = nullptr;
};
