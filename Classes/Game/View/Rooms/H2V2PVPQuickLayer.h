#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class Deck;
namespace eng {
class LabelTTF;
class MenuItemToggle;
class Ref;
class Sprite;
}  // namespace eng

// Tags on the quick-match screen.
constexpr int kQuickSecondsTag = 100;     // on the matching bar
constexpr int kQuickScoreTag = 101;       // on the panel
constexpr int kQuickScoreStateTag = 102;  // on the panel
constexpr int kQuickPanelTag = 110;
constexpr int kQuickMatchingBarTag = 111;
constexpr int kQuickMenuTag = 112;        // on the panel
constexpr int kQuickStartTag = 113;       // in the menu
constexpr int kQuickChangeDeckTag = 114;  // in the menu
constexpr int kQuickCloseTag = 115;       // in the menu
constexpr int kQuickDeckNameTag = 116;    // on the panel
constexpr int kQuickDeckPowerTag = 117;   // on the panel

// What the quick-match screen asks of its mediator.
class H2V2PVPQuickWndDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() = 0;
    virtual void Cancel() = 0;
    virtual void Start() = 0;
    // The deck to show, or null.
    virtual Deck* GetDeckInfo() = 0;
    virtual void showDeckManager() = 0;
};

// The 2v2 quick match: the player starts and cancels a search for a team; the server matches.
class H2V2PVPQuickLayer : public HScreenLayer<H2V2PVPQuickWndDelegate> {
public:
    static H2V2PVPQuickLayer* create();
    bool init() override;
    void showUI() override;
    void removeUI() override;

    void CreateGameUI();
    // The toggle has switched already: 1 starts (after the start check), else cancels.
    void OnStart(eng::Ref* sender);
    // Disables the button and plays the close sound, then asks the delegate to leave.
    void OnExit(eng::Ref* sender);
    void OnChangeCard(eng::Ref* sender);
    // Deck name and power from the delegate's deck.
    void UpdateDeckCard();
    // Shows (true) or ends (false) the search display.
    void onContextUpdate(bool searching);
    void OnUpdateTime(float dt);
    // Hero property 47 into the score label.
    void updateScore();
    // "NoScoreTime" from local 03:00 to 07:59, else "ScoreTime".
    static std::string getPVPScoreState();
    static std::string getPVPScoreState(int localHour);
    void OnUpdateScoreState(float dt);

    float getMatchingSeconds() const { return matchingSeconds_; }
    eng::Node* getPanel() const { return panel_; }
    eng::Node* getMatchingBar() const { return matchingBar_; }
    eng::MenuItemToggle* getStartToggle() const { return startToggle_; }

protected:
    H2V2PVPQuickLayer() = default;

private:
    eng::Node* panel_ = nullptr;
    float matchingSeconds_ = 0.0f;
    eng::MenuItemToggle* startToggle_ = nullptr;
    eng::Node* matchingBar_ = nullptr;
    eng::LabelTTF* deckName_ = nullptr;
    eng::LabelTTF* deckPower_ = nullptr;
};

// The quick match's mediator, registered under its own name (not as the room mediator).
class H2V2PVPQuickMediator : public HBaseMediator, public H2V2PVPQuickWndDelegate {
public:
    static constexpr const char* NAME = "H2V2PVPQuickMediator";
    explicit H2V2PVPQuickMediator(H2V2PVPQuickLayer* layer);
    ~H2V2PVPQuickMediator() override;

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    // Makes this mediator the screen's delegate.
    void onRegister() override;

    // Quick-match start and cancel: zone operation 1 of zone 14 with 1 or 2.
    void Start() override;
    void Cancel() override;
    // Leaves the zone; the screen and this mediator go after the current callback, on the next frame.
    void Exit() override;
    Deck* GetDeckInfo() override;
    void showDeckManager() override;

    H2V2PVPQuickLayer* getQuickLayer() const { return layer_; }
    // Whether Exit ran and the teardown is pending.
    bool isLeaving() const { return leaving_; }

private:
    void sendOperation(int operation);

    H2V2PVPQuickLayer* layer_;
    bool leaving_ = false;
};
