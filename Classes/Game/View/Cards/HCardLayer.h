#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HCardLayerDelegate : public HBaseLayerDelegate {};

// The card collection and decks screen: created empty at start-up; its contents come with showUI.
class HCardLayer : public HScreenLayer<HCardLayerDelegate> {
public:
    static HCardLayer* create() { return eng::initAndAutorelease(new HCardLayer(), &HCardLayer::init); }
    // A card widget's add button put the card into the selected deck.
    virtual void DidCardtoSelectdeck(int cardId) { (void)cardId; }
    // The deck information panel renamed the selected deck.
    virtual void refreshDeckName() {}
};
