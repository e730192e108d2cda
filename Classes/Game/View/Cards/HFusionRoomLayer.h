#pragma once

#include <functional>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTabView.h"

class ByteArray;
class HFDeckView;
namespace eng {
class Array;
}

class HFusionRoomLayerDelegate : public HBaseLayerDelegate {};

// The cards of the fusion requests sent and not yet answered, so that a reply changes the cards of its
// own request, whatever the tabs show by then. Zero: nothing pending.
struct HFusionPending {
    int mixSource = 0;
    int mixNext = 0;
    int breakCard = 0;
    int transfigureMain = 0;
    std::vector<int> transfigureMaterials;
    void clear() { *this = HFusionPending(); }

    // A tab that sent a request takes no new one until the reply, a refusal, a lost connection or
    // kReplySeconds without an answer; the wait runs on the tab's view under kReplyWaitTag.
    static constexpr float kReplySeconds = 15.0f;
    static constexpr int kReplyWaitTag = 4163;
    static void startReplyWait(eng::Node* view, std::function<void()> expired);
    static void stopReplyWait(eng::Node* view);
};

// The fusion room: four tabs (mix, break down, melting, transfigure), the card list shared by three of
// them and the routing of the server's fusion results. Created empty at start-up.
class HFusionRoomLayer : public HScreenLayer<HFusionRoomLayerDelegate>, public HTabViewDelegate {
public:
    static constexpr int kTabMix = 0;
    static constexpr int kTabBreakDown = 1;
    static constexpr int kTabMelting = 2;
    static constexpr int kTabTransfigure = 3;
    static constexpr int kTagTabs = 1;
    static constexpr int kTagClose = 2;
    static constexpr int kTagDeckView = 3;
    static constexpr int kTagMenu = 4;

    static HFusionRoomLayer* create() {
        return eng::initAndAutorelease(new HFusionRoomLayer(), &HFusionRoomLayer::init);
    }
    ~HFusionRoomLayer() override;

    void showUI() override;
    void removeUI() override;

    void onMixResult(ByteArray* body);
    void onBreakDownResult(ByteArray* body);
    void onTransfiguredResult(ByteArray* body);
    void updateMelTingList(eng::Array* cardIds, int seconds);
    void onMeltingResult(int cardId);
    // No reply will come for the requests sent (a refusal or a lost connection): the tab takes input again.
    void onRequestLost();

    eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) override;
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    void onClose(eng::Ref* sender);

    HTabView* getTabView() const { return tabView_; }
    HFDeckView* getDeckView() const { return deckView_; }
    int selectedTab() const;
    eng::Node* tabContent() const;
    HFusionPending& pending() { return pending_; }
    eng::Array* getList() const { return list_; }

protected:
    HFusionRoomLayer() = default;

private:
    void ensureDeckView(int mode, class HFDeckViewDelegate* delegate);
    void dropDeckView();

    HTabView* tabView_ = nullptr;
    HFDeckView* deckView_ = nullptr;
    eng::Array* list_ = nullptr;
    HFusionPending pending_;
};
