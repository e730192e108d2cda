#pragma once

#include "Game/View/Rooms/HRoomLayer.h"

namespace eng {
class LabelTTF;
class Node;
class MenuItemToggle;
}  // namespace eng

// Tag of the score label in a room screen's panel.
constexpr int kRoomScoreLabelTag = 101;

// The 1v1 room: the default deck, a start/cancel toggle that asks to be matched, the matching panel
// with its seconds counter, the score and the score rule of the hour.
class HPVPRoomLayer : public HRoomLayer {
public:
    // Panel children.
    static constexpr int kPanelTag = 10;
    static constexpr int kMenuTag = 11;
    static constexpr int kMatchingPanelTag = 12;
    static constexpr int kDeckNameTag = 13;
    static constexpr int kDeckPowerTag = 14;
    static constexpr int kTimerLabelTag = 100;  // in the matching panel
    static constexpr int kScoreRuleLabelTag = 102;
    // Menu children.
    static constexpr int kStartTag = 1;
    static constexpr int kChangeDeckTag = 2;
    static constexpr int kCloseTag = 3;
    // Toggle faces.
    static constexpr unsigned kStartFace = 0;
    static constexpr unsigned kCancelFace = 1;

    static HPVPRoomLayer* create();
    ~HPVPRoomLayer() override;

    // Modal, over a black layer that fades in; clears the in-hall flag.
    void showUI() override;
    // Sets the in-hall flag, stops the timers and takes the content down (the matching state stays, so
    // that a rebuild while matching goes on counting).
    void removeUI() override;
    // State 1 or 2: the matching panel opens and counts from 0; any other state closes it, and state 0
    // turns the toggle back to start. The toggle takes presses again.
    void onContextUpdate(Room* room) override;
    void UpdateDeckCard() override;
    // removeUI, then showUI.
    void ResetGameUI(Room* room) override;
    // A battle started or ended: the toggle takes presses again.
    void onUpdataStartBatter() override;
    void onUpdateFuBenNubAndFuBenMengPiaoNub() override;

    void CreateGameUI();
    void OnStart(eng::Ref* sender);
    void OnExit(eng::Ref* sender);
    void OnChangeCard(eng::Ref* sender);
    // Adds the seconds to the matching time, wrapping at 99, and shows its whole seconds.
    void OnUpdateTime(float seconds);
    void OnUpdateScoreState(float seconds);
    // The key of the score rule of the local hour: "ScoreDoubleTime" at 0, 11, 12, 19, 20 and 23 o'clock,
    // else "ScoreTime".
    static const char* getPVPScoreState();
    // Writes hero property 46 (the 1v1 score) as "%d" into the panel's label tag 101.
    virtual void updateScore();

    eng::Node* getPanel() const { return panel_; }
    eng::Node* getMatchingPanel() const { return matchingPanel_; }
    eng::MenuItemToggle* getStartToggle() const { return toggle_; }
    float getMatchingTime() const { return matchingTime_; }
    bool isMatching() const { return matching_; }

protected:
    HPVPRoomLayer() = default;

private:
    void startTimer();
    void stopTimer();
    void takePresses();
    void refreshTimerLabel();

    eng::Node* panel_ = nullptr;
    eng::Node* matchingPanel_ = nullptr;
    eng::MenuItemToggle* toggle_ = nullptr;
    eng::LabelTTF* deckName_ = nullptr;
    eng::LabelTTF* deckPower_ = nullptr;
    float matchingTime_ = 0.0f;
    bool matching_ = false;
    bool timerRunning_ = false;
};
