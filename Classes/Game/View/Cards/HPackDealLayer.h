#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

class HCardSprite;

namespace eng {
class Array;
class Sprite;
}  // namespace eng

// Tags and places of the pack-opening screens.
constexpr int kPackPictureTag = 102;
constexpr int kPackLargeCardZOrder = 201;
constexpr int kPackNoPack = -21;

// A pack-opening screen: the pack's picture, the opening animation, the drawn cards fanned out to the
// right of the pack, lifted by touch and shown large on a tap. The cards are ordered by quality, highest
// first or lowest first as the screen asks (stable either way).
class HPackDealLayer : public HBaseLayer {
public:
    ~HPackDealLayer() override;

    // Deals the engine integers of the array; nothing for null.
    virtual void sendCards(eng::Array* cardIds);
    virtual void sendCardBegin();
    virtual void clear();
    void reOrderCard();
    void reOrderTopCard();
    void selectCardWithPos(const eng::Point& point);
    void CardQualityEffect(HCardSprite* card);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    int getCurrentPackId() const { return currentPackId_; }
    eng::Array* getCardList() const { return cards_; }
    HCardSprite* getSelectedCard() const { return selected_; }
    int getCardsInFlight() const { return inFlight_; }
    eng::Sprite* getPackPicture() const;

protected:
    explicit HPackDealLayer(bool highestFirst) : highestFirst_(highestFirst) {}
    // The pack picture "%s.png" of the name, replacing the old one; none for an empty name.
    void setPackPicture(const char* name, float x);
    void setCardList(eng::Array* cards);
    // The card under the point with the highest z-order (the earlier one on a tie), or null.
    HCardSprite* cardAt(const eng::Point& point) const;

    int currentPackId_ = kPackNoPack;

private:
    void cardArrived(eng::Node* card);

    bool highestFirst_;
    eng::Array* cards_ = nullptr;
    HCardSprite* selected_ = nullptr;
    int inFlight_ = 0;
    bool moved_ = false;
};
