#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Color.h"

namespace eng {
class Ref;
}
class Creature;

// The battle screen's info popups: a detail card of a card or creature (with summoner and statuses), or
// a small dark panel with a thin gold frame for a creature, a terrain, a rune or an auto switch. Any
// touch on the layer closes what it shows.
class HCreatureCardInfoLayer : public HBaseLayer {
public:
    static constexpr int kPanelTag = 10;
    static constexpr int kWhisperTag = 11;
    static constexpr int kAutoCloseTag = 12;

    static HCreatureCardInfoLayer* create();
    ~HCreatureCardInfoLayer() override;

    virtual const std::string& getCreatureName() const { return creatureName_; }
    virtual void setCreatureName(const std::string& name) { creatureName_ = name; }

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void draw() override;

    void showCardInfo(int cardId, const eng::Point& point, Creature* creature);
    void showCreatureInfo(Creature* creature, const eng::Point& point);
    void showTopographyInfo(Creature* terrain, const eng::Point& point);
    void showFuWenInfo(int cardId, const eng::Point& point);
    void showAutoBattle(bool on, const eng::Point& point);
    void showAutoEndBattle(bool on, const eng::Point& point);
    void LayerAutodisappeared();
    void removeAllCardInfo();
    void onSendChat(eng::Ref* button);

    bool isFrameShown() const { return frameShown_; }
    const eng::Rect& getFrameRect() const { return frameRect_; }
    // The card whose detail is open, -1 when none (a detail that closed itself shows none).
    int getShownCardId() const;

private:
    // A black panel of the size at the point (tag kPanelTag), framed.
    eng::LayerColor* addPanel(const eng::Point& point, const eng::Size& size);
    void setPanelRect(eng::LayerColor* panel);

    std::string creatureName_;
    bool frameShown_ = false;
    eng::Color4B frameColour_ = eng::Color4B(255, 255, 255, 255);
    eng::Rect frameRect_;
    int shownCardId_ = -1;
    // The detail card this layer put on the root node, held to tell whether it is still there.
    eng::Node* shownCard_ = nullptr;
};
