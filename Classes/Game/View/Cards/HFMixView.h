#pragma once

#include "Game/View/Cards/HFDeckView.h"
#include "engine/scene/Node.h"

class ByteArray;
class CardInfo;
class HFCardSprite;
class HFMaterialView;
struct HFusionPending;
namespace eng {
class LabelTTF;
class MenuItemSprite;
class MenuItemToggle;
}  // namespace eng

// The mix tab: copies of a card put into the source slot are fused into the card's next card.
class HFMixView : public eng::Node, public HFDeckViewDelegate {
public:
    static constexpr int kTagMix = 21;
    static constexpr int kTagCheckbox = 22;
    static constexpr int kTagRate = 23;
    static constexpr int kTagEffect = 24;
    static constexpr int kLevels = 25;

    // pending: where the request sent is remembered; may be null.
    static HFMixView* create(HFusionPending* pending);
    ~HFMixView() override;
    void showUI();

    void HFDeckViewDidSelectedCard(HFDeckView* view, Card* card) override;
    void setDisableCard(HCardPageViewCell* cell, Card* card) override;
    void setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) override;

    // Reads the result and returns the source card id, -1 when either slot is empty. success: the flag read.
    int onMixResult(ByteArray* body, bool* success = nullptr);
    void onCancel(eng::Ref* sender);
    void onMix(eng::Ref* sender);
    void onCheckbox(eng::Ref* sender);
    void onClickSuccse(eng::Ref* sender);
    // The request sent gets no reply: the tab takes input again.
    void onRequestLost();

    // The highest quality that may be mixed at an alchemy room level (levels beyond the table clamp to it).
    static int maxQualityFor(int level);
    static int silverCost(int quality, int count);
    static int goldCost(int quality, int count);
    // Reads a goods list (32-bit count, then id and count per entry) bounded by the bytes left.
    static int boundedEntries(ByteArray* body, int announced, int entryBytes);

    float getShownRate() const { return rate_; }
    int getCount() const { return count_; }
    bool isPending() const { return pending_ && requestSent_; }
    HFCardSprite* sourceSlot() const { return source_; }
    HFCardSprite* resultSlot() const { return result_; }
    HFMaterialView* goodsPanel() const { return goods_; }
    eng::Node* ratePanel() const { return ratePanel_; }
    eng::LabelTTF* rateLabel() const { return rateLabel_; }
    eng::LabelTTF* silverLabel() const { return silverLabel_; }
    eng::LabelTTF* goldLabel() const { return goldLabel_; }
    eng::LabelTTF* countLabel() const { return countLabel_; }
    eng::MenuItemSprite* mixButton() const { return mixButton_; }

private:
    HFMixView() = default;
    bool initWith(HFusionPending* pending);
    bool accepts(Card* card, bool toast) const;
    void setSourceRecord(CardInfo* info);
    void calculate();
    void reset(bool keepResult);
    void updateCount();
    eng::Node* createRateView();

    HFusionPending* pending_ = nullptr;
    bool requestSent_ = false;
    bool goldOption_ = false;
    float rate_ = 0.0f;
    int count_ = 0;
    int goldCost_ = 0;
    float base_ = 0.0f;
    float alchemy_ = 0.0f;
    float guild_ = 0.0f;
    CardInfo* record_ = nullptr;
    HFMaterialView* goods_ = nullptr;
    HFCardSprite* source_ = nullptr;
    HFCardSprite* result_ = nullptr;
    eng::Node* ratePanel_ = nullptr;
    eng::MenuItemToggle* checkbox_ = nullptr;
    eng::LabelTTF* rateLabel_ = nullptr;
    eng::LabelTTF* countLabel_ = nullptr;
    eng::LabelTTF* silverLabel_ = nullptr;
    eng::LabelTTF* goldLabel_ = nullptr;
    eng::MenuItemSprite* mixButton_ = nullptr;
};
