#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Hall/HActiveLayer.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Shop/HFirstRechargePrizeLayer.h"
#include "Game/View/Shop/HGameOnlinePrizeLayer.h"
#include "Game/View/Shop/HLuckyDrawLayer.h"
#include "Game/View/Shop/HTimedActivityLayer.h"
#include "Game/View/Social/HFriendRequestLayer.h"

namespace eng {
class Array;
}
class ArrayVO;
class ByteArray;
class HActivityIconVO;
class LunpanVO;
class NoticeBoxVO;
class RoomInviteVo;

// Mediator of the game hall: shows and removes the hall, turns building, toolbar, menu and activity-icon
// choices into the notifications that open the features, keeps the energy, chat and mail badges, the
// notices and the activity icons with their countdowns, glints and level locks.
class HGameHallMediator : public HBaseMediator,
                          public HGameHallLayerDelegate,
                          public HGameOnlinePrizeLayerDelegate,
                          public HActiveLayerDelegate,
                          public HTimedActivityLayerDelegate,
                          public HLuckyDrawLayerDelegate,
                          public HFriendRequestLayerDelegate {
public:
    static constexpr const char* NAME = "HGameHallMediator";
    // Delayed calls on the hall, each under its own action tag.
    static constexpr int kTimedActivityTag = 1101;
    static constexpr int kTaskBadgeTag = 1102;
    static constexpr int kPrestigeBadgeTag = 1103;
    static constexpr int kRemoveFirstRechargeTag = 1105;
    static constexpr int kFirstRechargeCheckTag = 1106;
    static constexpr int kFirstTimedPopupTag = 1107;
    // Popups on the root node.
    static constexpr int kFirstRechargeTag = HFirstRechargePrizeLayer::kRootTag;
    static constexpr int kOnlinePrizeTag = 550;
    static constexpr int kActivePanelTag = 560;
    static constexpr int kTimedActivityWindowTag = HTimedActivityLayer::kRootTag;
    static constexpr int kFriendRequestTag = HFriendRequestLayer::kRootTag;

    explicit HGameHallMediator(HGameHallLayer* layer);
    ~HGameHallMediator() override;

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onBuildMenu(int id) override;
    // The windows' close buttons close them; nothing to do here.
    void onExit() override {}
    void onToolbarMenu(int id) override;
    void onActivityToolbar(int id) override;
    void onTick(float dt) override;
    void onBuyEnergy() override;
    void onRechargeListLayer() override;
    virtual void onChat();
    // The online-prize window.
    void OnOpenBox(int kind, int index) override;
    // The timed-activity window.
    void onGainPrize(int activity, int value) override;
    void onGainCardPrize(int activity, int value) override;
    void onBindInvFrendId(int id) override;
    // Opens the timed-activity window (root child kTimedActivityWindowTag) in place of an open one; a
    // pending start request sets the window's start flag of the same name and is spent.
    void onShowTimedActivityUI();
    // The friend screen's invitation cell: the next opening starts on row 0 (openFirstRow). The toolbar's
    // entry (114) asks for row 1 (openSecondRow) itself.
    void setPendingOpenFirstRow() { pendingOpenFirstRow_ = true; }
    // Lists the open activities in an open window and sets the glint, both by the kinds' prize rule.
    void onUpdateTimedActivity();
    void onRemoveTimedActivity(int id);
    // The activity degree panel.
    void onBox(int tag) override;
    void onPrize() override;
    void onOpenTask(int kind) override;
    // The friend request popup.
    void onAccectFriend(NoticeBoxVO* notice) override;
    void onRejectFriend(NoticeBoxVO* notice) override;

    // The activity degree record held, or null.
    const ActorActiveVO* getActiveVO() const { return active_ ? &*active_ : nullptr; }
    // HActivityIconVO entries; null until the first icon.
    eng::Array* getActivityIconArray() const { return icons_; }
    HActivityIconVO* getActivityIcon(int id) const;
    eng::Dictionary* getTaskNumDic() const;
    // NoticeBoxVO entries.
    eng::Array* getNoticeList() const { return notices_; }

    int getCurrentEnergy() const { return currentEnergy_; }
    int getDayEnergy() const { return dayEnergy_; }
    int getUnreadChat() const { return unreadChat_; }
    float getInviteWait() const { return inviteWait_; }
    bool getLuckyDrawGlint() const { return luckyGlint_; }
    bool getActivityGlint() const { return activeGlint_; }
    bool getTimedActivityGlint() const { return timedGlint_; }
    bool isFirstPopupPending() const { return firstPopup_; }

private:
    HGameHallLayer* hall() const { return static_cast<HGameHallLayer*>(getViewComponent()); }
    void enterHall();
    void leaveHall(bool logout);
    void setBadge(int id, int count, bool flag);
    void onLevelUp();
    void onBannerList(ByteArray* body);
    void onInvite(RoomInviteVo* invite);
    void dropInvite();
    void runLater(int tag, float delay, std::function<void()> call);
    void taskBadge();
    void prestigeBadge();

    void addIcon(HActivityIconVO* icon);
    void removeIcon(int id);
    void sendAddIcon(int id, const char* picture, float seconds = 0.0f, int parameter = 0);
    void sendRemoveIcon(int id);
    void applyLevelLocks();
    void onOnlinePrize(ArrayVO* values);
    void onOnlinePrizeResult(ArrayVO* values);
    void showOnlinePrize(int mode);
    void onActorActive(const ActorActiveVO* record);
    void showActivePanel();
    void onLuckyDraw(LunpanVO* state);
    // The open timed-activity window (root child kTimedActivityWindowTag), or null.
    HTimedActivityLayer* timedWindow() const;
    void firstTimedPopup();
    void checkFirstRecharge();
    void showFirstRecharge();
    void removeFirstRecharge();
    void addNotice(NoticeBoxVO* notice);
    void showNoticeIcon();
    void onGuildNotice();
    void showFriendRequests();
    void answerFriend(NoticeBoxVO* notice, int accept);
    void onContest(int activity);
    void onAnnounceWeb(eng::Array* urls);
    void gainPrize(int activity, int value, bool alwaysPayload);

    int currentEnergy_ = 0;
    int dayEnergy_ = 0;
    int unreadChat_ = 0;
    float inviteWait_ = 0;
    std::optional<ActorActiveVO> active_;
    eng::Array* icons_ = nullptr;
    eng::Array* notices_ = nullptr;
    bool luckyGlint_ = false;
    bool activeGlint_ = false;
    bool timedGlint_ = false;
    // One-shot start requests for the next timed-activity window, named after the window's flag each sets.
    bool pendingOpenSecondRow_ = false;
    bool pendingOpenFirstRow_ = false;
    bool firstPopup_ = true;
};
