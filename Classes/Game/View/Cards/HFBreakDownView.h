#pragma once

#include "Game/View/Cards/HFDeckView.h"
#include "engine/scene/Node.h"

class ByteArray;
class HFCardSprite;
class HFMaterialView;
struct HFusionPending;
namespace eng {
class LabelTTF;
class MenuItemSprite;
}  // namespace eng

// The break-down tab: copies of a card turned into goods; needs an alchemy room level of 5.
class HFBreakDownView : public eng::Node, public HFDeckViewDelegate {
public:
    static constexpr int kTagPlus = 0;
    static constexpr int kTagMinus = 1;
    static constexpr int kTagBreak = 21;
    static constexpr int kTagEffect = 24;
    static constexpr int kMinLevel = 5;

    static HFBreakDownView* create(HFusionPending* pending);
    void showUI();

    void HFDeckViewDidSelectedCard(HFDeckView* view, Card* card) override;
    void setDisableCard(HCardPageViewCell* cell, Card* card) override;
    void setHideCard(bool hide, HPageView* view, eng::Array* cards, int quality, int race) override;

    // Reads the result and returns the card id of the slot (-1 when it is empty).
    int onBreakDownResult(ByteArray* body);
    void onCancel(eng::Ref* sender);
    void onHandle(eng::Ref* sender);
    void onBreakDown(eng::Ref* sender);
    // The request sent gets no reply: the tab takes input again.
    void onRequestLost();

    int getCount() const { return count_; }
    int getCostPerCopy() const { return costPerCopy_; }
    bool isPending() const { return requestSent_; }
    HFCardSprite* cardSlot() const { return slot_; }
    HFMaterialView* goodsPanel() const { return goods_; }
    eng::LabelTTF* countLabel() const { return countLabel_; }
    eng::LabelTTF* costLabel() const { return costLabel_; }
    eng::MenuItemSprite* breakButton() const { return breakButton_; }

private:
    HFBreakDownView() = default;
    bool initWith(HFusionPending* pending);
    void preview(int cardId);
    void updateLabels();
    int owned(int cardId) const;

    HFusionPending* pending_ = nullptr;
    bool requestSent_ = false;
    int level_ = 0;
    int count_ = 0;
    int costPerCopy_ = 0;
    int lastCard_ = 0;
    HFMaterialView* goods_ = nullptr;
    HFCardSprite* slot_ = nullptr;
    eng::LabelTTF* countLabel_ = nullptr;
    eng::LabelTTF* costLabel_ = nullptr;
    eng::MenuItemSprite* breakButton_ = nullptr;
};
