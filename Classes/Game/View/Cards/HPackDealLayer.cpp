/*
 * Turns a list of card ids into sprites, sorts them by quality and deals them out of the pack
 * picture. Control runs from sendCards through the opening animation to sendCardBegin, which
 * launches the flights, and each flight ends in cardArrived. The array cards_ holds the cards in
 * dealing order, and a card's index there decides its place, delay and z-order. The counter
 * inFlight_ keeps cards from being lifted until the last one has landed.
 */
#include "Game/View/Cards/HPackDealLayer.h"

#include <cstdio>
#include <vector>

#include "Game/View/Cards/HCardCache.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

namespace {

constexpr float kCardScale = 1.3f;
constexpr float kLiftedScale = 1.5f;
constexpr int kQualityEffectTag = 77;

// A null card or one without a model counts as quality 0, both for sorting and for the sparkle.
int qualityOf(HCardSprite* card) {
    return card && card->getCardModel() ? card->getCardModel()->getQuality() : 0;
}

// Fills the format with each number from first to last inclusive and skips pictures that fail to
// load, so the animation may have fewer frames than the range. For 0 to 3 at a delay of 0.05 that
// is up to four frames, 0.2 seconds.
eng::Animation* framesOf(const char* format, int first, int last, float delay) {
    eng::Animation* animation = eng::Animation::create();
    char name[64];
    for (int i = first; i <= last; ++i) {
        std::snprintf(name, sizeof name, format, i);
        if (eng::TextureCache::getInstance()->addImage(name)) animation->addSpriteFrameWithFileName(name);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

}  // namespace

HPackDealLayer::~HPackDealLayer() { eng::safeRelease(cards_); }

void HPackDealLayer::setCardList(eng::Array* cards) { eng::safeAssign(cards_, cards); }

eng::Sprite* HPackDealLayer::getPackPicture() const {
    return dynamic_cast<eng::Sprite*>(getChildByTag(kPackPictureTag));
}

// The old picture goes first, so an empty name or a missing file leaves no pack at all. A negative
// x is replaced by half the picture's width: a picture 300 wide is placed at x = 150.
void HPackDealLayer::setPackPicture(const char* name, float x) {
    if (eng::Node* old = getChildByTag(kPackPictureTag)) old->removeFromParentAndCleanup(true);
    if (!name || !*name) return;
    char file[160];
    std::snprintf(file, sizeof file, "%s.png", name);
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    picture->setPosition(eng::Point(x < 0.0f ? picture->getContentSize().width / 2.0f : x, 0.55f * window.height));
    addChild(picture, 1, kPackPictureTag);
}

void HPackDealLayer::clear() {
    // A plain pointer into cards_, dropped before the cards are released so that it can't outlive
    // them.
    selected_ = nullptr;
    if (cards_) {
        for (eng::Ref* object : *cards_) static_cast<eng::Node*>(object)->removeFromParentAndCleanup(true);
        cards_->removeAllObjects();
    }
}

void HPackDealLayer::sendCards(eng::Array* cardIds) {
    if (!cardIds) return;
    clear();
    // Cards cleared in mid-flight won't report their arrival any more, so the count starts again
    // from zero.
    inFlight_ = 0;
    if (!cards_) setCardList(eng::Array::create());
    std::vector<HCardSprite*> drawn;
    for (eng::Ref* object : *cardIds) {
        auto* id = dynamic_cast<eng::Integer*>(object);
        // Entries that aren't integers, and ids without a sprite, are skipped before the count
        // goes up, so inFlight_ matches the cards that will fly.
        HCardSprite* card = id ? HCardSprite::create(id->getValue(), false, true) : nullptr;
        if (!card) continue;
        card->setScale(kCardScale);
        drawn.push_back(card);
        ++inFlight_;
    }
    // Stable insertion by quality.
    for (HCardSprite* card : drawn) {
        const int quality = qualityOf(card);
        unsigned int at = 0;
        while (at < cards_->count()) {
            const int other = qualityOf(static_cast<HCardSprite*>(cards_->objectAtIndex(at)));
            // The strict comparison keeps equal cards in their drawn order. With highest first,
            // qualities 2, 4, 2 give 2, then 4 2, then 4 2 2 with the later 2 at the end.
            if (highestFirst_ ? other < quality : other > quality) break;
            ++at;
        }
        cards_->insertObject(card, at);
    }
    eng::Sprite* pack = getPackPicture();
    if (!pack) {
        // Without a pack there is nothing to fly out of: the cards are dealt at once.
        sendCardBegin();
        return;
    }
    // Takes away the opening sprite of an earlier deal together with its pending call of
    // sendCardBegin.
    pack->removeAllChildrenWithCleanup(true);
    const eng::Point at = pack->getPosition();
    if (eng::Sprite* strip = eng::Sprite::create("Shop_kaibao_Cut.png")) {
        strip->setPosition(eng::Point(at.x - 100.0f, at.y + 50.0f));
        addChild(strip, pack->getZOrder() + 1);
        strip->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, eng::Point(at.x + 200.0f, at.y - 100.0f)),
                                               eng::RemoveSelf::create(), nullptr));
    }
    eng::Sprite* opening = eng::Sprite::create("Shop_kaibao_0.png");
    // The call that deals the cards hangs on this sprite's action, so without the sprite it has to
    // be made directly.
    if (!opening) {
        sendCardBegin();
        return;
    }
    const eng::Size size = pack->getContentSize();
    opening->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
    opening->setOpacity(0);
    pack->addChild(opening);
    // Fades in over 0.1 seconds, plays up to 0.2 seconds of frames, then starts the deal.
    opening->runAction(eng::Sequence::create(
        eng::FadeIn::create(0.1f), eng::Animate::create(framesOf("Shop_kaibao_%d.png", 0, 3, 0.05f)),
        eng::CallFunc::create(this, callfunc_selector(HPackDealLayer::sendCardBegin)), nullptr));
}

void HPackDealLayer::sendCardBegin() {
    if (!cards_) return;
    eng::Sprite* pack = getPackPicture();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Point at = pack ? pack->getPosition() : eng::Point(0.0f, 0.55f * window.height);
    const float packWidth = pack ? pack->getContentSize().width : 0.0f;
    const int n = static_cast<int>(cards_->count());
    for (int i = 0; i < n; ++i) {
        auto* card = static_cast<HCardSprite*>(cards_->objectAtIndex(static_cast<unsigned int>(i)));
        // A card with a parent has already been launched; skipping it keeps a repeated call from
        // sending it twice.
        if (card->getParent()) continue;
        const float width = card->getContentSize().width;
        // The stack starts with the first card on top: five cards get 8, 7, 6, 5, 4. On landing
        // each takes i + 3, so the order turns to 3, 4, 5, 6, 7 and later cards overlap earlier
        // ones.
        addChild(card, n - i + 3);
        card->setPosition(eng::Point(at.x + 60.0f - width / 2.0f, at.y));
        // For a pack 200 wide at x = 150 and cards 100 wide, the places are 320, 407, 494 and so
        // on. The width is unscaled, so cards drawn at kCardScale overlap.
        const float x = at.x + packWidth / 2.0f + width / 2.0f + 20.0f + 0.87f * width * static_cast<float>(i);
        // Starts are 0.1 seconds apart and card i lands after 0.1 * i + 0.2 seconds.
        card->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * static_cast<float>(i) + 0.1f),
                                              eng::MoveTo::create(0.1f, eng::Point(x, at.y)),
                                              eng::CallFuncN::create([this, i](eng::Node* node) {
                                                  node->setZOrder(i + 3);
                                                  cardArrived(node);
                                              }),
                                              nullptr));
    }
}

void HPackDealLayer::cardArrived(eng::Node* node) {
    if (inFlight_ > 0) --inFlight_;
    auto* card = static_cast<HCardSprite*>(node);
    if (qualityOf(card) >= 4) CardQualityEffect(card);
}

void HPackDealLayer::CardQualityEffect(HCardSprite* card) {
    // The tag marks a card that already sparkles, so repeated calls add nothing.
    if (!card || card->getChildByTag(kQualityEffectTag)) return;
    eng::Sprite* sparkle = eng::Sprite::create("sibaotexiao_1.png");
    if (!sparkle) return;
    sparkle->setScale(0.5f);
    sparkle->setPosition(eng::Point(60.0f, 90.0f));
    card->addChild(sparkle, 30, kQualityEffectTag);
    sparkle->runAction(eng::RepeatForever::create(eng::Animate::create(framesOf("sibaotexiao_%d.png", 1, 22, 0.05f))));
}

HCardSprite* HPackDealLayer::cardAt(const eng::Point& point) const {
    if (!cards_) return nullptr;
    HCardSprite* best = nullptr;
    const eng::Point local = convertToNodeSpace(point);
    for (eng::Ref* object : *cards_) {
        auto* card = static_cast<HCardSprite*>(object);
        // Cards not yet added to the layer have no place on screen and can't be hit.
        if (!card->getParent() || !card->boundingBox().containsPoint(local)) continue;
        if (!best || card->getZOrder() > best->getZOrder()) best = card;
    }
    return best;
}

void HPackDealLayer::reOrderTopCard() {
    if (!cards_ || !selected_) return;
    const int at = static_cast<int>(cards_->indexOfObject(selected_));
    const int n = static_cast<int>(cards_->count());
    for (int i = 0; i < n; ++i) {
        auto* card = static_cast<eng::Node*>(cards_->objectAtIndex(static_cast<unsigned int>(i)));
        // Z-order falls by one for each step away from the lifted card: with five cards and the
        // third lifted it is 8, 9, 10, 9, 8.
        const int distance = i < at ? at - i : i - at;
        card->setZOrder(10 - distance);
    }
}

// Restores the resting order that the cards take on landing.
void HPackDealLayer::reOrderCard() {
    if (!cards_) return;
    const int n = static_cast<int>(cards_->count());
    for (int i = 0; i < n; ++i)
        static_cast<eng::Node*>(cards_->objectAtIndex(static_cast<unsigned int>(i)))->setZOrder(i + 3);
}

void HPackDealLayer::selectCardWithPos(const eng::Point& point) {
    // Lifting stops a card's actions. Done in mid-flight, that would cancel its landing call and
    // inFlight_ would never reach zero.
    if (inFlight_ > 0) return;
    HCardSprite* card = cardAt(point);
    if (card == selected_) return;
    if (selected_) {
        // Ends a lift still running, so two scalings don't compete.
        selected_->stopAllActions();
        selected_->runAction(eng::ScaleTo::create(0.1f, kCardScale));
        selected_ = nullptr;
    }
    if (!card) return;
    card->stopAllActions();
    card->runAction(eng::ScaleTo::create(0.1f, kLiftedScale));
    selected_ = card;
    reOrderTopCard();
}

bool HPackDealLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    moved_ = false;
    selectCardWithPos(touch->getLocation());
    // Claiming the touch is what makes the moved and ended events follow.
    return true;
}

void HPackDealLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // Any movement turns the touch into a drag, which lifts cards in passing but shows none large
    // on release.
    moved_ = true;
    selectCardWithPos(touch->getLocation());
}

void HPackDealLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (moved_) return;
    HCardSprite* card = cardAt(touch->getLocation());
    eng::Node* root = getRootNode();
    if (!card || !root) return;
    if (HCardSprite* large = HCardSprite::create(card->getCardId(), false, false)) {
        large->setPosition(eng::Point(480.0f, 320.0f));
        // The large card is a new sprite under the root node, so it is independent of cards_ and
        // isn't removed by clear.
        root->addChild(large, kPackLargeCardZOrder);
        large->showUI();
    }
}
