/*
 * Builds the hall screen: buildings with their level locks, toolbar, activity bar, hero status
 * panel, badges and new-feature marks. Parts are kept as tagged children and looked up again by
 * tag, so an update either replaces the child under its tag or does nothing when the part is
 * absent. Presses are passed to the delegate, which in turn sends icons, glints and locks back for
 * the activity bar. Energy values and badge counts are stored here, because the panel and the main
 * menu may be built after the values arrive.
 */
#include "Game/View/Hall/HGameHallLayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Castle/CityInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HBannerLayer.h"
#include "Game/View/Hall/HHallParts.h"
#include "Platform/AccountRequest.h"
#include "Platform/platformInterface.h"
#include "Update/CCAppConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/text/LabelTTF.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"

namespace {

// The status panel's children are found again by these tags, so a new child of that panel needs a
// number of its own.
constexpr int kEnergyBarTag = 200;
constexpr int kEnergyLabelTag = 201;
constexpr int kGoldTag = 210;
constexpr int kSilverTag = 211;
constexpr int kNameTag = 212;
constexpr int kVipTag = 213;
constexpr int kJobTag = 214;
constexpr int kLevelTag = 215;
constexpr int kPortraitTag = 216;
constexpr int kExperienceTag = 217;

// plateOffset is added to the building's own point, and the sum places either the name plate or
// the lock text.
struct Building {
    int id;
    const char* picture;
    eng::Point at;
    const char* plate;
    eng::Point plateOffset;
};
// The order is shared with the openLevel and open arrays in showMainGameUI; a row moved or added
// here needs the same change there.
const Building kBuildings[5] = {
    {100, "GameHall_Build_AirPagoda.png", eng::Point(430, 545), "GameHallUI_BN_AirPagoda.png", eng::Point(80, 50)},
    {101, "GameHall_Build_Castle.png", eng::Point(645, 390), "GameHallUI_BN_Castle.png", eng::Point(0, 70)},
    {103, "GameHall_Build_Port.png", eng::Point(447, 190), "GameHallUI_BN_Port.png", eng::Point(0, 90)},
    {104, "GameHall_Build_FusionRoom.png", eng::Point(325, 385), "GameHallUI_BN_FusionRoom.png", eng::Point(-90, 65)},
    {108, "GameHall_Build_SmithStore.png", eng::Point(195, 230), "GameHallUI_BN_SmithStore.png", eng::Point(20, 95)}};

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

const char kStatusPicture[] = "GameHall_RuWuZhuangTai.png";
// The hero's status panel: portrait, name, energy bar and badges.
const eng::Size kStatusPanelSize(300, 90);

eng::Color3B white() { return eng::Color3B(255, 255, 255); }

// A JSON integer, or a text that is wholly one; clamped to the int range.
bool readNumber(const nlohmann::json& value, long long& number) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        // Held at LLONG_MAX first, because a larger unsigned value would not fit the signed type.
        number = value.is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(), LLONG_MAX))
                                            : value.get<long long>();
        return true;
    }
    // The fraction is cut off: 7.9 reads as 7.
    if (value.is_number_float()) {
        number = static_cast<long long>(value.get<double>());
        return true;
    }
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    // An empty text would leave the end pointer on the terminator and pass the last test as 0, so
    // it is refused here.
    if (text.empty()) return false;
    char* end = nullptr;
    // The whole text has to be used: "12" gives 12, while "12a" stops at the letter and fails.
    // number is written even then, so callers must look at the returned flag.
    number = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0';
}

int clampInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The newest announcement id of an answer: "MaxAID" when "result" is above 0, else 0.
int newestAnnouncement(const std::string& body) {
    // With exceptions turned off, a malformed body gives a discarded value, which is not an object
    // and ends as 0.
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) return 0;
    auto result = answer.find("result");
    auto newest = answer.find("MaxAID");
    long long resultValue = 0;
    long long id = 0;
    // Both fields may be numbers or texts: a result of 1 with a MaxAID of "42" gives 42, and a
    // result of 0 gives 0 whatever the id.
    if (result == answer.end() || !readNumber(*result, resultValue) || resultValue <= 0) return 0;
    if (newest == answer.end() || !readNumber(*newest, id)) return 0;
    return clampInt(id);
}

eng::ProgressTimer* barOf(const char* picture) {
    eng::Sprite* fill = eng::Sprite::create(picture);
    if (!fill) return nullptr;
    eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
    bar->setType(eng::ProgressTimer::Type::Bar);
    // With the midpoint on the left edge and change along x alone, the bar fills from left to
    // right.
    bar->setMidpoint(eng::Point(0, 0.5f));
    bar->setBarChangeRate(eng::Point(1, 0));
    return bar;
}

void replaceLabel(eng::Node* parent, int tag, const eng::Point& fallback, const std::string& text, float size,
                  bool stroke = false) {
    // The fallback serves only the first call; later ones keep the place of the label they
    // replace. The position is read before removeChild, which may free the old label.
    eng::Point at = fallback;
    if (eng::Node* old = parent->getChildByTag(tag)) {
        at = old->getPosition();
        parent->removeChild(old, true);
    }
    if (stroke) {
        HCommonFun::addStrokeLabelInNodeW(parent, 3, tag, at, text.c_str(), "Arial", size, 0, white(),
                                          eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                          eng::Color3B(0, 0, 0));
    } else {
        HCommonFun::addLabelInNodeW(parent, 3, tag, at, text.c_str(), "Arial", size, 0, white());
    }
}

void replaceSprite(eng::Node* parent, int tag, const eng::Point& fallback, const char* picture) {
    eng::Point at = fallback;
    if (eng::Node* old = parent->getChildByTag(tag)) {
        at = old->getPosition();
        parent->removeChild(old, true);
    }
    // A null picture still removes the old sprite, so a badge can be cleared this way.
    if (!picture) return;
    if (eng::Sprite* sprite = eng::Sprite::create(picture)) {
        sprite->setPosition(at);
        parent->addChild(sprite, 2, tag);
    }
}

}  // namespace

HGameHallLayer* HGameHallLayer::create() {
    return eng::initAndAutorelease(new HGameHallLayer(), &HGameHallLayer::init);
}

HGameHallLayer::HGameHallLayer() : requests_(new AccountRequests()) { requests_->setTimeout(5000); }

HGameHallLayer::~HGameHallLayer() { eng::safeRelease(counts_); }

eng::Dictionary* HGameHallLayer::getTaskNumDic() {
    // Created on first use and retained, since create hands over no ownership. The destructor
    // releases this reference.
    if (!counts_) {
        counts_ = eng::Dictionary::create();
        counts_->retain();
    }
    return counts_;
}

void HGameHallLayer::setTaskNumDic(eng::Dictionary* counts) { eng::safeAssign(counts_, counts); }

void HGameHallLayer::onEnter() {
    HScreenLayer<HGameHallLayerDelegate>::onEnter();
    schedule(schedule_selector(HGameHallLayer::onTick), 1.0f / 60.0f);
}

void HGameHallLayer::onExit() {
    unschedule(schedule_selector(HGameHallLayer::onTick));
    HScreenLayer<HGameHallLayerDelegate>::onExit();
}

// Time spent hidden is saved up and added to the first visible frame: after 3 seconds hidden, a
// 0.016 frame passes on 3.016. The countdowns behind the delegate therefore stay in step with real
// time.
void HGameHallLayer::onTick(float dt) {
    if (!isVisible()) {
        hiddenTime_ += dt;
        return;
    }
    if (hiddenTime_ > 0) {
        dt += hiddenTime_;
        hiddenTime_ = 0;
    }
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onTick(dt);
}

void HGameHallLayer::showUI() {
    // A second call must stop here, or the background and the toolbar would be added twice.
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = winSize();
    if (eng::Sprite* background = eng::Sprite::create("GameHall_Bg.jpg")) {
        background->setPosition(eng::Point(win.width / 2, win.height / 2));
        addChild(background, 0);
    }
    showMainGameUI();
    showToolbarUI();
    HSoundHelper::playSoundBackground(21);
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    float volume = settings->getFloatForKey("BACKGROUNDVOLUME", 0.5f);
    // Muting silences this session's sound without changing the stored volume.
    if (settings->getIntegerForKey("MUTESOUND", 0) >= 1) volume = 0;
    HSoundHelper::setBackgroundVolume(volume);
    HSoundHelper::setEffectVolume(volume);
}

void HGameHallLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    HSoundHelper::StopBackgroudMusic();
}

// Level at which a building opens. Type 1 is fixed, types 2 to 4 use the table row for building
// level 1, and type 5 uses the row for the level the hero has now. Other types and missing rows
// give 0.
int HGameHallLayer::GetBuildingOpenLevelByType(int type) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    CityInfo* info = nullptr;
    switch (type) {
        case 1: return 2;
        case 2:
        case 3:
        case 4: info = data ? data->GetCityInfoForType(type, 1) : nullptr; break;
        case 5: info = data ? data->GetCityInfoForType(5, Hero::getInstance()->getPropNum(96)) : nullptr; break;
        default: return 0;
    }
    return info ? info->m_actorlvl : 0;
}

CityInfo* HGameHallLayer::GetCurrentLevelBuildingInfoByType(int type) {
    // Indexed by type, with slot 0 as filler: type 2 reads property 97. The range test has to come
    // before the lookup.
    static const int kProps[] = {0, 93, 97, 95, 94, 96};
    if (type < 1 || type > 5) return nullptr;
    ConfigDataCenter* data = ConfigDataCenter::current();
    return data ? data->GetCityInfoForType(type, Hero::getInstance()->getPropNum(kProps[type])) : nullptr;
}

void HGameHallLayer::showMainGameUI() {
    eng::Node* node = getChildByTag(kBuildingsTag);
    if (!node) {
        node = eng::Node::create();
        addChild(node, 1, kBuildingsTag);
    }
    node->setVisible(true);
    // The buildings are rebuilt from nothing, so the method can be called again after a level
    // change without doubling them.
    node->removeAllChildrenWithCleanup(true);
    const int level = hallparts::heroLevel();
    // Slots follow kBuildings: the first has a fixed level of 20, and the others are types 1 to 4
    // in order, so slot 3 is the FusionRoom, type 3.
    const int openLevel[5] = {20, GetBuildingOpenLevelByType(1), GetBuildingOpenLevelByType(2),
                              GetBuildingOpenLevelByType(3), GetBuildingOpenLevelByType(4)};
    // Two kinds of test: the first two slots compare the hero's level, and the other three ask
    // whether the table has a row for the building level the hero holds. For those three,
    // openLevel serves only the lock text.
    const bool open[5] = {level >= 20, level >= openLevel[1], GetCurrentLevelBuildingInfoByType(2) != nullptr,
                          GetCurrentLevelBuildingInfoByType(3) != nullptr,
                          GetCurrentLevelBuildingInfoByType(4) != nullptr};
    for (int i = 0; i < 5; ++i) {
        const Building& building = kBuildings[i];
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(building.picture, nullptr, nullptr, nullptr,
                                                                       nullptr, false, eng::Point(0.85f, 0.8f));
        if (!item) continue;
        item->setCallback([this](eng::Ref* sender) { onBuilding(sender); });
        item->setTag(building.id);
        // The item stays at its menu's origin and the menu carries the position; the rect computed
        // for the lock text below depends on this.
        item->setPosition(eng::Point(0, 0));
        eng::Menu* menu = eng::Menu::createWithItem(item);
        menu->setPosition(building.at);
        node->addChild(menu, 1, building.id);
        const eng::Point plateAt = building.at + building.plateOffset;
        if (open[i]) {
            if (eng::Sprite* plate = eng::Sprite::create(building.plate)) {
                plate->setPosition(plateAt);
                node->addChild(plate, 2);
            }
            continue;
        }
        // A locked building keeps its picture, but a disabled item does not fire its callback.
        item->setEnabled(false);
        char text[160];
        std::snprintf(text, sizeof text, "Lv.%d%s", openLevel[i], HLocalizedStringGetter::getStringByKey("EnBuild"));
        eng::LabelTTF* lock = HCommonFun::addStrokeLabelInNodeW(node, 2, kBuildingLockTag + building.id, plateAt, text,
                                                                "Arial", 22, 0, white(), eng::TextHAlignment::Center,
                                                                eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
        // The plate point is set for the building's art: off a smaller picture (a missing one's placeholder)
        // the text goes just above the picture, centred on it.
        eng::Rect picture = item->boundingBox();
        // The box is relative to the menu, so the menu's position is added to bring it into the
        // same space as the lock text.
        picture.origin = picture.origin + building.at;
        if (lock && !lock->boundingBox().intersectsRect(picture))
            lock->setPosition(eng::Point(picture.getMidX(), picture.getMaxY() + lock->boundingBox().size.height / 2 + 2));
        // The activity bar lies over the top right: a lock text there goes just under it.
        const eng::Rect bar = activityBarRect();
        // Tested after the shift above, which may itself have moved the text up into the bar. With
        // the bar's lower edge at 540 and a text 30 high, the centre goes to 521.
        if (lock && lock->boundingBox().intersectsRect(bar))
            lock->setPositionY(bar.getMinY() - lock->boundingBox().size.height / 2 - 4);
    }
    showTeachNewIcon();
}

void HGameHallLayer::onBuilding(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int id = item->getTag();
    // The delegate may take the hall off the screen; the reference keeps this object alive for
    // onEntryBuildMenu.
    eng::ScopedRetain hold(this);
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onBuildMenu(id);
    onEntryBuildMenu(id);
}

void HGameHallLayer::onToolbar(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onToolbarMenu(item->getTag());
}

// The menu and its item get the same number where a badge may be needed, because setMenuTask
// searches for the id at both levels. Buttons given -1 as menu tag cannot be found that way.
void HGameHallLayer::showToolbarUI() {
    const eng::Size win = winSize();
    auto toolbar = [this](int menuTag, int id, const eng::Point& at, const char* picture) {
        hallparts::addButton(this, 3, menuTag, id, at, picture, [this](eng::Ref* sender) { onToolbar(sender); });
    };
    const int column[4] = {101, 100, 108, 122};
    const char* const pictures[4] = {"GameHall_zjmrenwu.png", "GameHall_zjmkapai.png", "GameHall_zjmrenwu_2.png",
                                     "GameHall_zjmcaidan.png"};
    // Steps down by 100 from three quarters of the height: on a screen 640 high the buttons sit at
    // 480, 380, 280 and 180.
    for (int i = 0; i < 4; ++i)
        toolbar(column[i], column[i], eng::Point(win.width - 50, win.height * 0.75f - 100.0f * i), pictures[i]);
    toolbar(-1, 106, eng::Point(50, 50), "GameHall_zjmshangcheng.png");
    toolbar(-1, 123, eng::Point(win.width - 60, 60), "GameHall_zjmzhandou.png");
    toolbar(109, 109, eng::Point(45, win.height * 0.6f), "GameHall_zjmliaotian.png");
    toolbar(113, 113, eng::Point(45, win.height * 0.35f), "GameHall_caidangonggao_2.png");
    // Comes last because the answer may put a badge on button 113, which has to exist by then.
    checkAnnouceNew();
}

void HGameHallLayer::_addHttpRequestType(std::string& url, const char* name, const char* value) {
    if (!name || !value) return;
    // The first parameter follows the question mark directly; later ones get a separator. Name and
    // value are appended unescaped, so pass text that needs no escaping.
    if (url.empty() || url.back() != '?') url += "&";
    url += name;
    url += "=";
    url += value;
}

// Adds the missing slash, so a base with or without one gives the same address. For site 7 the
// query reads ActType=3&siteid=7.
std::string HGameHallLayer::announceUrl(const std::string& base, int site) {
    std::string url = base;
    if (url.empty() || url.back() != '/') url += "/";
    url += "ClientAPI.aspx?";
    _addHttpRequestType(url, "ActType", "3");
    _addHttpRequestType(url, "siteid", std::to_string(site).c_str());
    return url;
}

void HGameHallLayer::checkAnnouceNew() {
    CCAppConfig* config = CCAppConfig::shareAppConfig();
    eng::String* base = config->getPlatformUrl();
    // Without a platform address there is nothing to ask, and 0 means that no announcement is
    // known.
    if (!base) {
        annouceNewId_ = 0;
        return;
    }
    requests_->start(announceUrl(base->getCString(), config->getSite()), "announcement check",
                     [this](const AccountRequests::Result& result) {
                         annouceNewId_ = result.outcome == AccountRequests::Outcome::Failed
                                             ? 0
                                             : newestAnnouncement(result.body);
                         // The answer may arrive after the hall was closed, hence the isShowUI
                         // test. An id equal to the saved one has been seen already and gets no
                         // badge.
                         if (annouceNewId_ > 0 && isShowUI() &&
                             annouceNewId_ != eng::UserDefault::getInstance()->getIntegerForKey("AnnouceID", 0))
                             setMenuTask(113, 1, false);
                     });
}

void HGameHallLayer::isOpenAnnouceWeb(const char* base, int site, std::function<void(bool)> done) {
    requests_->start(announceUrl(base ? base : "", site), "announcement state",
                     [done](const AccountRequests::Result& result) {
                         bool open = false;
                         // A body that is not a JSON object, or has no usable NoticeState, counts
                         // as closed, and done is still called, with false.
                         nlohmann::json answer = nlohmann::json::parse(result.body, nullptr, false);
                         long long state = 0;
                         if (answer.is_object()) {
                             auto found = answer.find("NoticeState");
                             open = found != answer.end() && readNumber(*found, state) && state > 0;
                         }
                         if (done) done(open);
                     });
}

void HGameHallLayer::saveAnnouceID() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // Leaves early when no id is known or nothing changed, which spares a write to storage. Once
    // saved, the same id raises no badge in checkAnnouceNew.
    if (annouceNewId_ <= 0 || annouceNewId_ == settings->getIntegerForKey("AnnouceID", 0)) return;
    settings->setIntegerForKey("AnnouceID", annouceNewId_);
    settings->flush();
}

void HGameHallLayer::ShowAnnouceUI(const char* url) {
    // Only a null url falls back to the configured address; an empty one is logged and opens
    // nothing.
    const char* address = url ? url : HConfig::getInstance()->getSystemAnnounceURL();
    if (!address || !*address) {
        eng::log("HGameHallLayer: no announcement page address");
        return;
    }
    const eng::Size win = winSize();
    platformInterface::showWebView(address, 0, 0, win.width, win.height);
}

void HGameHallLayer::showMainMenuUI(int mode) {
    // An open menu is removed first, so repeated calls do not stack menus under one tag.
    removeChildByTag(kMainMenuTag, true);
    HGameHallMenuLayer* menu = HGameHallMenuLayer::create();
    if (!menu) return;
    const eng::Size win = winSize();
    menu->setDelegate(this);
    // The menu starts 1.2 screen widths to the right and slides to the origin in 0.2 seconds.
    menu->setEnterPos(eng::Point(win.width * 1.2f, 0));
    menu->setEnterTime(0.2f);
    menu->setPosition(menu->getEnterPos());
    addChild(menu, 5, kMainMenuTag);
    menu->runAction(eng::MoveTo::create(0.2f, eng::Point(0, 0)));
    menu->showUI(mode);
    // Energy reported before the menu existed did not reach it, so the stored values are handed
    // over once its view is up.
    menu->onUpdateEnergy(currentEnergy_, dayEnergy_);
    mvc::Facade::getInstance()->sendNotification("ShowHMainMenu_E");
}

void HGameHallLayer::LockGameMainMenuPage(int page) {
    if (auto* menu = dynamic_cast<HGameHallMenuLayer*>(getChildByTag(kMainMenuTag))) menu->scrollToPage(page, false);
}

void HGameHallLayer::onOpenIndex(HGameHallMenuLayer* sender, int id) {
    (void)sender;
    // The settings window is no full-screen window that would hide the menu: the menu closes for it.
    if (id == kSettingsEntry) {
        if (eng::Node* menu = getChildByTag(kMainMenuTag)) {
            // Keeps the menu alive between removeUI and removeChild, in case the first already
            // drops its parent's reference.
            eng::ScopedRetain hold(menu);
            if (auto* layer = dynamic_cast<HBaseLayer*>(menu)) layer->removeUI();
            removeChild(menu, true);
        }
    }
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onToolbarMenu(id);
}

void HGameHallLayer::onBuyEnergy() {
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onBuyEnergy();
}

void HGameHallLayer::onSelectedCell(HGameToolbarLayer* bar, eng::MenuItem* item) {
    // The tag test lets only the activity bar through, so a press on some other bar is not taken
    // for an icon id.
    if (!bar || bar->getTag() != kActivityBarTag || !item) return;
    if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onActivityToolbar(item->getTag());
}

// ---- Activity bar ----

eng::Node* HGameHallLayer::activityItem(int id) const {
    auto* bar = static_cast<HGameToolbarLayer*>(getChildByTag(kActivityBarTag));
    return bar ? bar->getCell(id) : nullptr;
}

void HGameHallLayer::addActivityIcon(HActivityIconVO* icon) {
    if (!icon) return;
    auto* bar = static_cast<HGameToolbarLayer*>(getChildByTag(kActivityBarTag));
    // The bar is created with the first icon; until then, lookups through activityItem give null.
    if (!bar) {
        bar = HGameToolbarLayer::create();
        bar->setDelegate(this);
        addChild(bar, 5, kActivityBarTag);
        bar->showUI(activityBarRect(), eng::Size(kActivityCellWidth, 100), true, true);
    }
    // With five cells a sixth is still accepted; with six the icon is refused without notice. The
    // mediator's removeIcon offers it again, and the first test makes that repeat harmless for
    // icons already shown.
    if (bar->getCell(icon->id) || bar->getCellCount() > 5 || icon->picture.empty()) return;
    eng::MenuItemSprite* item = hallparts::button(icon->picture.c_str(), nullptr);
    if (!item) return;
    // onSelectedCell reads the icon id back from this tag when the cell is pressed.
    item->setTag(icon->id);
    bar->addCell(item);
}

void HGameHallLayer::removeActivityIcon(int id) {
    if (auto* bar = static_cast<HGameToolbarLayer*>(getChildByTag(kActivityBarTag))) bar->removeCell(id);
}

void HGameHallLayer::updateActivityIcon(HActivityIconVO* icon) {
    if (!icon) return;
    eng::Node* item = activityItem(icon->id);
    if (!item) return;
    // Whole seconds are used from here on: 59.9 shows as 00:59, and at 0.9 the text is hidden and
    // the cell can already be pressed.
    const int seconds = static_cast<int>(icon->secondsLeft);
    auto* bar = static_cast<HGameToolbarLayer*>(getChildByTag(kActivityBarTag));
    bar->setCellTouchEnable(icon->id, seconds < 1);
    const eng::Size size = item->getContentSize();
    // The label is made once and reused on later ticks; only its text and visibility change.
    if (!item->getChildByTag(kCountdownTag))
        HCommonFun::addLabelInNodeW(item, 4, kCountdownTag, eng::Point(size.width / 2, size.height / 2), "", "Arial",
                                    22, 0, white());
    auto* label = dynamic_cast<eng::LabelTTF*>(item->getChildByTag(kCountdownTag));
    if (label && seconds >= 1) {
        char text[32];
        // Minutes are not split into hours: 3725 seconds show as 62:05.
        std::snprintf(text, sizeof text, "%.2d:%.2d", seconds / 60, seconds % 60);
        label->setString(text);
    }
    if (eng::Node* node = item->getChildByTag(kCountdownTag)) node->setVisible(seconds >= 1);
    syncGlint(item);
}

// Hides the glint while its item is disabled and shows it again afterwards. Code that adds a glint
// or changes whether a cell can be pressed has to call this after doing so.
void HGameHallLayer::syncGlint(eng::Node* item) {
    eng::Node* glint = item ? item->getChildByTag(kGlintTag) : nullptr;
    auto* menuItem = dynamic_cast<eng::MenuItem*>(item);
    if (glint && menuItem) glint->setVisible(menuItem->isEnabled());
}

void HGameHallLayer::addActivityIconGlint(int id) {
    eng::Node* item = activityItem(id);
    // The mediator asks on every tick while the condition holds; returning for an existing glint
    // keeps the animation from starting over.
    if (!item || item->getChildByTag(kGlintTag)) return;
    eng::Animation* animation = eng::Animation::create();
    // The eight frames end in _000 to _007 and, at 0.2 seconds each, loop every 1.6 seconds.
    for (int i = 0; i < 8; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "%s%d.png", "tubiaoguangxiao_00", i);
        animation->addSpriteFrameWithFileName(name);
    }
    animation->setDelayPerUnit(0.2f);
    eng::Sprite* glint = eng::Sprite::create();
    const eng::Size size = item->getContentSize();
    glint->setPosition(eng::Point(size.width / 2, size.height / 2));
    glint->setScale(0.9f);
    item->addChild(glint, 3, kGlintTag);
    glint->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    syncGlint(item);
}

void HGameHallLayer::removeActivityIconGlint(int id) {
    eng::Node* item = activityItem(id);
    if (item && item->getChildByTag(kGlintTag)) item->removeChildByTag(kGlintTag, true);
}

void HGameHallLayer::setActivityIconStatus(int id, bool open, int level) {
    eng::Node* item = activityItem(id);
    if (!item) return;
    // Needs no null test: activityItem found the item through this same bar.
    static_cast<HGameToolbarLayer*>(getChildByTag(kActivityBarTag))->setCellTouchEnable(id, open);
    // The old text goes in both cases, so repeated calls do not stack labels and an opened icon
    // loses its lock.
    if (item->getChildByTag(kLevelLockTag)) item->removeChildByTag(kLevelLockTag, true);
    if (!open) {
        char text[160];
        std::snprintf(text, sizeof text, "Lv.%d\n%s", level, HLocalizedStringGetter::getStringByKey("AlchemyOpen"));
        const eng::Size size = item->getContentSize();
        // Wrapped to the bar's cell, so neighbouring icons' texts stay apart.
        HCommonFun::addStrokeLabelInNodeW(item, 4, kLevelLockTag, eng::Point(size.width / 2, size.height / 2), text,
                                          "Arial", 20, kActivityCellWidth - 4, white(), eng::TextHAlignment::Center,
                                          eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
    }
    // The glint follows the cell's new state, so a locked icon does not glint.
    syncGlint(item);
}

// ---- Hero status ----

void HGameHallLayer::showEnergySmallView(int current, int day) {
    // Stored before anything is drawn, because buildStatusPanel and showMainMenuUI read these
    // members instead of taking parameters.
    currentEnergy_ = current;
    dayEnergy_ = day;
    if (auto* menu = dynamic_cast<HGameHallMenuLayer*>(getChildByTag(kMainMenuTag))) menu->onUpdateEnergy(current, day);
    eng::Node* panel = getChildByTag(kStatusTag);
    if (!panel) {
        // The first report builds the whole panel with the values just stored, so there is nothing
        // left to update.
        buildStatusPanel();
        return;
    }
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(panel->getChildByTag(kEnergyBarTag))) {
        // Multiplying as long long avoids an overflow for large values, and the integer division
        // gives whole percents: 50 of 120 shows as 41. With a day value of 0 the bar stays as it
        // was.
        if (day > 0) bar->setPercentage(static_cast<float>(static_cast<long long>(current) * 100 / day));
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", current, day);
    // Keeps the place of the label it replaces, so the zero point matters only if that label is
    // missing.
    replaceLabel(panel, kEnergyLabelTag, eng::Point(0, 0), text, 24, true);
}

void HGameHallLayer::buildStatusPanel() {
    const eng::Size win = winSize();
    eng::Node* panel = HCommonFun::createPanelAtLeast(kStatusPicture, kStatusPanelSize);
    if (!panel) return;
    // The positions below are fractions of this size, so they follow the panel if its picture is
    // larger.
    const eng::Size size = panel->getContentSize();
    panel->setPosition(eng::Point(size.width / 2, win.height - size.height / 2));
    addChild(panel, 4, kStatusTag);
    const eng::Point energyAt(size.width * 0.62f, size.height * 0.32f);
    auto energy = [this](eng::Ref*) { onBuyEnergy(); };
    hallparts::addButton(panel, 1, -1, -1, energyAt, "GameHall_jinglidi_2.png", energy);
    if (eng::ProgressTimer* bar = barOf("GameHall_jinglidi_1.png")) {
        bar->setPercentage(dayEnergy_ > 0 ? static_cast<float>(static_cast<long long>(currentEnergy_) * 100 / dayEnergy_) : 0);
        bar->setPosition(energyAt);
        panel->addChild(bar, 2, kEnergyBarTag);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", currentEnergy_, dayEnergy_);
    HCommonFun::addLabelInNodeW(panel, 3, kEnergyLabelTag, energyAt, text, "Arial", 18, 0, white());
    hallparts::addButton(panel, 3, -1, -1, eng::Point(size.width * 0.93f, size.height * 0.32f), "GameHall_JiaXue.png",
                         energy);
    hallparts::addButton(panel, 3, -1, -1, eng::Point(size.width + 45, size.height * 0.5f), "GameHall_RuWuChongChi.png",
                         [this](eng::Ref*) {
                             if (HGameHallLayerDelegate* delegate = getDelegate()) delegate->onRechargeListLayer();
                         });
    // Capped at 10, so a value of 12 still asks for V_10.png; a value of 0 or less shows no badge.
    const int vip = std::min(Hero::getInstance()->getPropNum(51), 10);
    if (vip > 0) {
        char name[32];
        std::snprintf(name, sizeof name, "V_%d.png", vip);
        replaceSprite(panel, kVipTag, eng::Point(size.width * 0.88f, size.height * 0.75f), name);
    }
    fillStatusPanel(panel);
    float percent = 0;
    // Only the experience bar may follow this return: anything added below it would be missing
    // when no percentage is available.
    if (!hallparts::experiencePercent(percent)) return;
    if (eng::ProgressTimer* bar = barOf("GameHall_jingnian.png")) {
        bar->setPercentage(percent);
        bar->setPosition(eng::Point(size.width * 0.62f, size.height * 0.1f));
        panel->addChild(bar, 2, kExperienceTag);
    }
}

// Every part is replaced through its tag, so the same code serves the first build and each later
// refresh.
void HGameHallLayer::fillStatusPanel(eng::Node* panel) {
    const eng::Size size = panel->getContentSize();
    Hero* hero = Hero::getInstance();
    const int job = hero->getPropNum(34);
    const int sex = hero->getSex();
    replaceSprite(panel, kJobTag, eng::Point(size.width * 0.33f, size.height * 0.75f), hallparts::jobBadge(job));
    const char* face = hallparts::portrait(job, sex);
    // No job yet (or an unknown one): the first job's portrait of the sex.
    if (!face) face = hallparts::portrait(1, sex == 1 ? 1 : 0);
    replaceSprite(panel, kPortraitTag, eng::Point(size.width * 0.15f, size.height * 0.55f), face);
    eng::String* name = hero->getName();
    replaceLabel(panel, kNameTag, eng::Point(size.width * 0.6f, size.height * 0.75f), name ? name->getCString() : "",
                 20);
    replaceLabel(panel, kLevelTag, eng::Point(size.width * 0.15f, size.height * 0.15f),
                 std::to_string(hallparts::heroLevel()), 18, true);
    // The negative height puts both numbers below the panel's lower edge.
    replaceLabel(panel, kGoldTag, eng::Point(size.width * 0.35f, -14), std::to_string(hero->getPropNum(62)), 18);
    replaceLabel(panel, kSilverTag, eng::Point(size.width * 0.7f, -14), std::to_string(hero->getPropNum(84)), 18);
    // Runs last because it measures the two labels made just above.
    spreadStatusNumbers(panel);
}

// Rect of the activity bar in the top right corner, used both to place the bar and to keep lock
// texts clear of it. On a 960 by 640 screen it starts at (360, 540).
eng::Rect HGameHallLayer::activityBarRect() {
    const eng::Size win = winSize();
    return eng::Rect(win.width - 600, win.height - 100, 600, 100);
}

void HGameHallLayer::spreadStatusNumbers(eng::Node* panel) {
    // A narrow panel (its picture missing) or long numbers would put the numbers on each other: each one
    // starts at least a gap right of the one before it.
    const float kGap = 12.0f;
    eng::Node* gold = panel->getChildByTag(kGoldTag);
    eng::Node* silver = panel->getChildByTag(kSilverTag);
    if (!gold || !silver) return;
    const eng::Rect left = gold->boundingBox();
    const eng::Rect right = silver->boundingBox();
    // If gold ends at 150 and silver starts at 155, the shift is 150 + 12 - 155 = 7. A result of 0
    // or less means the gap is already wide enough.
    const float shift = left.getMaxX() + kGap - right.getMinX();
    // replaceLabel reuses positions, so a shift made here carries over to the next silver label.
    if (shift > 0) silver->setPosition(silver->getPosition() + eng::Point(shift, 0));
}

void HGameHallLayer::onUpdateUI() {
    // Does nothing before the first energy report, since that is what creates the panel.
    if (eng::Node* panel = getChildByTag(kStatusTag)) fillStatusPanel(panel);
}

// ---- Badges ----

void HGameHallLayer::onUpdateMenuTask(int id, int count, bool flag) {
    // While property 33 is 16 or less, a positive count for 105 is neither stored nor shown. A
    // count of 0 still passes, so the badge can be cleared.
    if (count > 0 && id == 105 && Hero::getInstance()->getPropNum(33) <= 16) return;
    eng::Dictionary* counts = getTaskNumDic();
    // Stored before the sum below is taken, so a change of 103 or 105 is already included in it.
    counts->setObject(eng::Integer::create(count), static_cast<intptr_t>(id));
    setMenuTask(id, count, flag);
    auto stored = [counts](int key) {
        auto* value = dynamic_cast<eng::Integer*>(counts->objectForKey(static_cast<intptr_t>(key)));
        return value ? value->getValue() : 0;
    };
    // Button 122 shows the total of two entries: 2 for 103 and 3 for 105 give 5. A key that was
    // not stored counts as 0.
    setMenuTask(122, stored(103) + stored(105), false);
    if (auto* menu = dynamic_cast<HGameHallMenuLayer*>(getChildByTag(kMainMenuTag))) menu->onUpdateMenuTask(id);
}

void HGameHallLayer::setMenuTask(int id, int count, bool flag) {
    eng::Node* menu = getChildByTag(id);
    eng::Node* item = menu ? menu->getChildByTag(id) : nullptr;
    // Ids without a button on this layer end here; their count stays in the dictionary.
    if (!item) return;
    // The flag puts the badge at the item's left edge, otherwise it goes to the right edge.
    hallparts::setBadge(item, count, flag ? 0 : item->getContentSize().width);
}

// ---- New-feature markers ----

void HGameHallLayer::showTeachNewIcon() {
    const int level = hallparts::heroLevel();
    if (level >= 21) return;
    // Old marks go first, so each call shows just the ones due now.
    for (int tag : {400, 401, 402})
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    auto mark = [this](int tag, const eng::Point& at) {
        if (eng::Sprite* sprite = eng::Sprite::create("GameHall_new.png")) {
            sprite->setPosition(at);
            addChild(sprite, 2, tag);
        }
    };
    // A feature is marked while it is open at this level and has not been recorded as seen.
    auto pending = [level](const char* word, int openLevel) {
        return level >= openLevel && !hallparts::featureSeen(word);
    };
    // Levels 15 to 19 get no mark at all.
    if (level < 15) {
        // One mark stands for three buildings: any of them open and unseen is enough to show it.
        if (pending("FusionRoom", GetBuildingOpenLevelByType(3)) || pending("SmithStore", GetBuildingOpenLevelByType(4)) ||
            pending("Port", GetBuildingOpenLevelByType(2)))
            mark(400, eng::Point(622, 433));
        if (pending("PVP", 10) || pending("PVE", 11)) mark(401, eng::Point(900, 100));
    } else if (level == 20 && pending("Tower", 20)) {
        mark(402, eng::Point(255, 427));
    }
}

void HGameHallLayer::onEntryBuildMenu(int id) {
    const int level = hallparts::heroLevel();
    if (level > 21) return;
    if (id == 100) {
        hallparts::setFeatureSeen("Tower");
        if (getChildByTag(402)) removeChildByTag(402, true);
    } else if (id == 101) {
        if (getChildByTag(400)) removeChildByTag(400, true);
        const std::pair<const char*, int> features[] = {{"FusionRoom", 3}, {"SmithStore", 4}, {"Port", 2}};
        // Only features already open are recorded as seen, so one that opens at a later level can
        // still bring the mark back.
        for (const auto& feature : features)
            if (level >= GetBuildingOpenLevelByType(feature.second)) hallparts::setFeatureSeen(feature.first);
    }
}

// ---- Banner ----

void HGameHallLayer::ShowBanner(const std::map<std::string, int>& banners, float interval) {
    // The main menu is closed even when a banner is already up; the test after it only prevents a
    // second banner.
    if (getChildByTag(kMainMenuTag)) removeChildByTag(kMainMenuTag, true);
    if (getChildByTag(kBannerTag)) return;
    HBannerLayer* banner = HBannerLayer::create();
    if (!banner) return;
    addChild(banner, 1, kBannerTag);
    // The pictures and the interval are set before showUI, so the banner has them when it appears.
    banner->SetBannerResoure(banners);
    banner->setPageInterval(interval);
    banner->showUI();
}
