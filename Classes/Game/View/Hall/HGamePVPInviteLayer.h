#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class LabelTTF;
}  // namespace eng
class RoomInviteVo;

// The popup of a room invitation from another player, with the player's default deck: accept (the
// acceptance goes to the server), reject, close or change the deck first.
class HGamePVPInviteLayer : public HBaseLayer {
public:
    static constexpr int kPanelTag = 10;
    static constexpr int kPlateTag = 11;
    static constexpr int kDeckNameTag = 12;
    static constexpr int kDeckCountTag = 13;
    static constexpr int kMenuTag = 14;
    static constexpr int kAcceptTag = 1;
    static constexpr int kRejectTag = 2;
    static constexpr int kChangeTag = 3;
    static constexpr int kCloseTag = 4;

    static HGamePVPInviteLayer* create();
    ~HGamePVPInviteLayer() override;
    bool init() override;
    void showUI() override;
    virtual RoomInviteVo* getInviteVo() const { return invite_; }
    virtual void setInviteVo(RoomInviteVo* invite);

    void OnStart(eng::Ref* sender);
    void OnExit(eng::Ref* sender);
    void OnChangeCard(eng::Ref* sender);
    void UpdateDeckCard();

private:
    HGamePVPInviteLayer() = default;
    std::string plateText() const;

    RoomInviteVo* invite_ = nullptr;
    eng::Node* background_ = nullptr;
    eng::LabelTTF* deckName_ = nullptr;
    eng::LabelTTF* deckCount_ = nullptr;
};

// The chooser of how to play in the player-versus-player zone: a 1v1 room, a 2v2 quick match or a 2v2
// room; closing it leaves the zone.
class HGamePVPChooseModeLayer : public HBaseLayer {
public:
    static HGamePVPChooseModeLayer* create();
    bool init() override;
    void showUI() override;
    void onModeMenu(eng::Ref* item);
    void onExitMenu(eng::Ref* item);

private:
    HGamePVPChooseModeLayer() = default;
    // The PVP zone's proxy and mediator, each registered unless one is.
    void ensureZone();
};
