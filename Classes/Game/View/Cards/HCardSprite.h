#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

class HCardModel;

// The card widget of a card id. Only what the toolkit needs of it so far: it is made from the card's model,
// shows itself at once and, unless told otherwise, stands at the centre of the 960 x 640 design area.
class HCardSprite : public HBaseLayer {
public:
    // Null when the card's model cannot be built. Autoreleased.
    static HCardSprite* create(int cardId, bool showNew, bool small);
    ~HCardSprite() override;

    int getCardID() const { return cardId_; }
    HCardModel* getCardModel() const { return model_; }
    bool isSmall() const { return small_; }

private:
    HCardSprite() = default;

    HCardModel* model_ = nullptr;
    int cardId_ = 0;
    bool small_ = false;
    bool new_ = false;
};
