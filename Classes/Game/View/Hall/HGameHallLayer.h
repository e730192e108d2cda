#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Hall/HGameToolbarLayer.h"

namespace eng {
class Dictionary;
class MenuItem;
}  // namespace eng
class AccountRequests;
class CityInfo;
class HActivityIconVO;

// What the hall screen reports; a virtual base, so one class may implement it beside other screen
// delegates. Every operation does nothing by default.
class HGameHallLayerDelegate : public virtual HBaseLayerDelegate {
public:
    virtual void onBuildMenu(int id) { (void)id; }
    virtual void onToolbarMenu(int id) { (void)id; }
    virtual void onActivityToolbar(int tag) { (void)tag; }
    virtual void onBuyEnergy() {}
    virtual void onRechargeListLayer() {}
    virtual void onTick(float dt) { (void)dt; }
};

// The main hall: the town with five buildings, the toolbar, the hero status panel, badges, new-feature
// markers, the activity bar, the main menu and the banner. Clicks go to the delegate (the hall mediator).
class HGameHallLayer : public HScreenLayer<HGameHallLayerDelegate>,
                       public HGameToolbarLayerDelegate,
                       public HGameHallMenuLayerDelegate {
public:
    static constexpr int kBuildingsTag = 250;
    static constexpr int kActivityBarTag = 260;
    static constexpr int kMainMenuTag = 300;
    static constexpr int kStatusTag = 350;
    // The main menu's settings entry.
    static constexpr int kSettingsEntry = 115;
    // The lock text of a closed building: this plus the building's id, on the buildings node.
    static constexpr int kBuildingLockTag = 1000;
    static constexpr float kActivityCellWidth = 80.0f;
    // Where the activity bar lies, in the window.
    static eng::Rect activityBarRect();
    static constexpr int kBannerTag = 403;
    static constexpr int kCountdownTag = 351;
    static constexpr int kGlintTag = 350;
    static constexpr int kLevelLockTag = 352;

    static HGameHallLayer* create();
    HGameHallLayer();
    ~HGameHallLayer() override;

    void showUI() override;
    void removeUI() override;
    void onEnter() override;
    void onExit() override;

    void onSelectedCell(HGameToolbarLayer* bar, eng::MenuItem* item) override;
    void onBuyEnergy() override;
    void onOpenIndex(HGameHallMenuLayer* sender, int id) override;
    eng::Dictionary* getMenuTaskNumDic() override { return getTaskNumDic(); }
    virtual int getCurrentEnergy() const { return currentEnergy_; }
    virtual void setCurrentEnergy(int energy) { currentEnergy_ = energy; }
    virtual int getDayEnergy() const { return dayEnergy_; }
    virtual void setDayEnergy(int energy) { dayEnergy_ = energy; }
    virtual eng::Dictionary* getTaskNumDic();
    virtual void setTaskNumDic(eng::Dictionary* counts);

    void showMainGameUI();
    void showToolbarUI();
    void showMainMenuUI(int mode);
    void LockGameMainMenuPage(int page);
    void addActivityIcon(HActivityIconVO* icon);
    void removeActivityIcon(int id);
    void updateActivityIcon(HActivityIconVO* icon);
    void addActivityIconGlint(int id);
    void removeActivityIconGlint(int id);
    void setActivityIconStatus(int id, bool open, int level);
    void showEnergySmallView(int current, int day);
    void onUpdateUI();
    void onUpdateMenuTask(int id, int count, bool flag);
    void setMenuTask(int id, int count, bool flag);
    void ShowAnnouceUI(const char* url);
    void saveAnnouceID();
    // The announcement state, asked off the main thread; done gets whether "NoticeState" is above 0.
    void isOpenAnnouceWeb(const char* base, int site, std::function<void(bool)> done);
    void showTeachNewIcon();
    void onEntryBuildMenu(int id);
    void ShowBanner(const std::map<std::string, int>& banners, float interval);
    int GetBuildingOpenLevelByType(int type);
    CityInfo* GetCurrentLevelBuildingInfoByType(int type);

    // The newest announcement id the last check found (0 until an answer gives one).
    int getAnnouceNewID() const { return annouceNewId_; }
    // The running announcement requests (tests set their time-out).
    AccountRequests& announceRequests() { return *requests_; }
    // The query address for a base address and a site id.
    static std::string announceUrl(const std::string& base, int site);
    // Adds "name=value" to the address ("&" first unless it ends with "?"); nothing for a null part.
    static void _addHttpRequestType(std::string& url, const char* name, const char* value);

    void onTick(float dt);

private:
    void checkAnnouceNew();
    void buildStatusPanel();
    void fillStatusPanel(eng::Node* panel);
    void spreadStatusNumbers(eng::Node* panel);
    void onBuilding(eng::Ref* sender);
    void onToolbar(eng::Ref* sender);
    eng::Node* activityItem(int id) const;
    void syncGlint(eng::Node* item);

    int currentEnergy_ = 0;
    int dayEnergy_ = 0;
    eng::Dictionary* counts_ = nullptr;
    int annouceNewId_ = 0;
    float hiddenTime_ = 0.0f;
    std::unique_ptr<AccountRequests> requests_;
};
