#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

namespace eng {
class Array;
class Ref;
}  // namespace eng
class Creature;
class HMapGridLayer;
class Map;

// What the board screen asks its mediator.
class HGameMapLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual Map* getMap() { return nullptr; }
    virtual int getTeamCreatureCount(int side) {
        (void)side;
        return 0;
    }
    virtual Creature* getCreature(int side, int slot) {
        (void)side;
        (void)slot;
        return nullptr;
    }
    virtual int getSelfTeamID() { return 0; }
    // The screen is closing, by its own mediator or by a teardown of every screen: what was added to it
    // from outside goes now, before its children are freed.
    virtual void onRemoveUI() {}
};

// The battle board screen: the map picture, the cell grid, the participants' name plates and the chat
// button. Full-screen and modal; the application's map layer while it is shown.
class HGameMapLayer : public HScreenLayer<HGameMapLayerDelegate> {
public:
    static constexpr int kGridTag = 100;
    static constexpr int kChatTag = 120;
    static constexpr int kShakeTag = 100;
    static constexpr int kPlateTag = 150;
    static constexpr int kPlateNumberTag = 160;
    // The participant's name on its plate (plus 100 × side + slot, as the number).
    static constexpr int kPlateNameTag = 170;

    static HGameMapLayer* create() {
        return eng::initAndAutorelease(new HGameMapLayer(), &HGameMapLayer::init);
    }
    ~HGameMapLayer() override;
    bool init() override;
    void showUI() override;
    void removeUI() override;

    HMapGridLayer* getMapGridLayer() const;
    void showMonsterInfo();
    static void keepNameOnScreen(eng::Node* plate, eng::Node* name, eng::Node* number, int side);
    void onReceivePlayAnim();
    void onChatMenu(eng::Ref* sender);
    eng::Node* getChatButton() const { return chatButton_; }

    virtual eng::Array* getchatList() const { return chatList_; }
    virtual void setchatList(eng::Array* list);

private:
    eng::Array* chatList_ = nullptr;
    eng::Node* chatButton_ = nullptr;
};
