#include "Game/View/Cards/HCardSprite.h"

#include "Game/View/Cards/HCardCache.h"

HCardSprite* HCardSprite::create(int cardId, bool showNew, bool small) {
    HCardModel* model = HCardCache::create(0)->getCardModelOf(cardId);
    if (!model) return nullptr;
    auto* card = new HCardSprite();
    if (!card->init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    eng::safeAssign(card->model_, model);
    card->cardId_ = cardId;
    card->new_ = showNew;
    card->small_ = small;
    if (!small) {
        card->ignoreAnchorPointForPosition(false);
        card->setAnchorPoint(eng::Point(0.5f, 0.5f));
        card->setPosition(eng::Point(480.0f, 320.0f));
    }
    card->showUI();
    return card;
}

HCardSprite::~HCardSprite() { eng::safeRelease(model_); }
