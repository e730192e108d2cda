/*
 * Builds the panel's nodes afresh on each showUI and drops them in removeUI, so the node pointers
 * are usable only in between, and even then may be null when a picture fails to load. The
 * background comes first, then the hero's strip, then the controls, which hang on the background.
 * While the panel is open, the slider and the sound checkbox act on HSoundHelper directly; on
 * closing, the volume is read back from there and the checkbox states from the toggles. The energy
 * is not taken from the hero: the strip shows a placeholder until onUpdateEnergy brings the value.
 */
#include "Game/View/Login/HSettingLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Property numbers passed to Hero::getPropNum.
constexpr int kExperienceProperty = 83;
constexpr int kLevelProperty = 33;
constexpr int kOccupationProperty = 34;
// Used when no volume is stored yet and again whenever the mute is taken off; the volume set
// before muting is not brought back.
constexpr float kSoundOnVolume = 0.5f;

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kBlack(0, 0, 0);

// The bar grows from left to right: its midpoint lies on the left edge and only the x axis changes
// with the percentage. Returns null when the picture cannot be loaded, so callers check before
// adding it.
eng::ProgressTimer* makeBar(const char* picture, const eng::Point& at, float percent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (!sprite) return nullptr;
    eng::ProgressTimer* bar = eng::ProgressTimer::create(sprite);
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint(eng::Point(0, 0.5f));
    bar->setBarChangeRate(eng::Point(1, 0));
    bar->setPosition(at);
    bar->setPercentage(percent);
    return bar;
}

eng::LabelTTF* strokeLabel(eng::Node* parent, int zOrder, int tag, const eng::Point& at, const std::string& text,
                           eng::TextHAlignment align = eng::TextHAlignment::Center) {
    return HCommonFun::addStrokeLabelInNode(parent, zOrder, tag, at, text.c_str(), "Arial", 24, 0, kWhite, align,
                                            eng::TextVAlignment::Center, 1, kBlack);
}

}  // namespace

HSettingLayer* HSettingLayer::create() { return eng::initAndAutorelease(new HSettingLayer(), &HSettingLayer::init); }

// An id of 1234 gives the key "1234", so each character keeps its own choice. CreateUI reads and
// removeUI writes under this key, both for the hero current at that moment. The text is copied
// into a std::string because the formatted eng::String is only autoreleased.
std::string HSettingLayer::autoBattleKey() {
    return eng::String::createWithFormat("%d", Hero::getInstance()->getActorDBID())->getCString();
}

void HSettingLayer::showUI() {
    // A second call while the panel is open would build another set of nodes over the first.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* blur = eng::Sprite::create("GameHall_zjmmohudi.jpg")) {
        blur->setPosition(win.width / 2, win.height / 2);
        addChild(blur, -1);
    }
    background_ = eng::Sprite::create("GameHall_zjmzhandoudi.png");
    if (background_) {
        background_->setPosition(win.width / 2, win.height / 2);
        addChild(background_, 0);
    }
    CreateUserUI();
    CreateUI();
}

// Puts the strip in the window's top left corner and places its contents relative to the strip's
// right and top edges. Without the strip picture nothing is built, and onUpdateEnergy then finds
// no strip and returns.
void HSettingLayer::CreateUserUI() {
    eng::Sprite* strip = eng::Sprite::create("GameHall_RuWuZhuangTai_S.png");
    if (!strip) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Size size = strip->getContentSize();
    const float W = size.width;
    const float H = size.height;
    strip->setPosition(W / 2, win.height - H / 2);
    addChild(strip, 1, kStripTag);

    if (eng::Sprite* backdrop = eng::Sprite::create("GameHall_jinglidi_2.png")) {
        backdrop->setPosition(W - 225, H - 62);
        strip->addChild(backdrop, 0);
    }
    const eng::Point energyAt(W - 225, H - 62);
    // The experience bar below carries the same tag, so onUpdateEnergy's lookup by tag depends on
    // this bar being added first.
    if (eng::ProgressTimer* energy = makeBar("GameHall_jinglidi_1.png", energyAt, 0)) strip->addChild(energy, 1, kBarTag);
    strokeLabel(strip, 2, kEnergyLabelTag, eng::Point(energyAt.x, energyAt.y - 1), "0/0");

    Hero* hero = Hero::getInstance();
    ConfigDataCenter* data = g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
    ActorLevelInfo* level = data ? data->getActorLevelInfo(hero->getPropNum(kLevelProperty)) : nullptr;
    // The bar shows progress towards the next level: 50 experience with 200 needed gives 25. It
    // stays full when there is no level entry or the entry needs no experience, which also avoids
    // a division by zero.
    float percent = 100.0f;
    if (level && level->m_iNextLevelExp > 0)
        percent = static_cast<float>(hero->getPropNum(kExperienceProperty)) * 100.0f /
                  static_cast<float>(level->m_iNextLevelExp);
    if (eng::ProgressTimer* experience = makeBar("GameHall_jingyan.png", eng::Point(W - 100, H - 61), percent))
        strip->addChild(experience, 1, kBarTag);
    // Without a level entry the strip ends here, with no job icon, name or level.
    if (!level) return;

    const int occupation = hero->getPropNum(kOccupationProperty);
    // Occupations count from 1 and the icon table from 0, so occupation 1 takes entry 0 and
    // occupation 4 entry 3. Any other value gets no icon instead of reading past the table.
    if (occupation >= 1 && occupation <= 4) {
        if (eng::Sprite* icon = eng::Sprite::create(g_strMonsterIconS[occupation - 1])) {
            icon->setPosition(W - 254, H - 29);
            strip->addChild(icon, 1, kJobIconTag);
        }
    }
    eng::String* name = hero->getName();
    strokeLabel(strip, 1, kNameTag, eng::Point(W - 213, H - 31), name ? name->getCString() : "",
                eng::TextHAlignment::Left);
    // The level is displayed one higher than getLevel returns: 0 appears as "1".
    strokeLabel(strip, 1, kLevelTag, eng::Point(W - 53, H - 31),
                eng::String::createWithFormat("%d", hero->getLevel() + 1)->getCString(), eng::TextHAlignment::Left);
}

// Index 0 is the cleared picture and index 1 the ticked one; the order of the list fixes this, and
// the stored values rely on it. Returns null if either picture is missing.
eng::MenuItemToggle* HSettingLayer::makeToggle(int tag, int state) {
    eng::Array* states = eng::Array::create();
    for (const char* picture : {"SmithStore_SelectCancel.png", "SmithStore_Select.png"}) {
        eng::Sprite* normal = eng::Sprite::create(picture);
        if (!normal) return nullptr;
        states->addObject(eng::MenuItemSprite::create(normal, nullptr));
    }
    eng::MenuItemToggle* toggle =
        eng::MenuItemToggle::createWithTarget(this, static_cast<eng::SEL_MenuHandler>(&HSettingLayer::onCheckbox), states);
    if (!toggle) return nullptr;
    toggle->setTag(tag);
    // Any stored value other than 1 counts as cleared, so the index stays within the two states.
    toggle->setSelectedIndex(state == 1 ? 1 : 0);
    return toggle;
}

// Everything here is a child of the background, so without it no control is built. Positions are
// measured in the background's own coordinates.
void HSettingLayer::CreateUI() {
    if (!background_) return;
    const eng::Size bg = background_->getContentSize();
    const float bw = bg.width;
    const float bh = bg.height;
    eng::UserDefault* stored = eng::UserDefault::getInstance();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    background_->addChild(menu, 2);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HSettingLayer::onExit))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(bw - size.width / 2, bh - size.height / 2);
        menu->addChild(close);
    }

    // Captions for the three settings. The first and last heights are repeated for the toggles
    // below, so a row and its toggle have to be moved together.
    const struct {
        const char* text;
        float y;
    } rows[] = {{"muteSound", bh / 2 + 100}, {"soundVolume", bh / 2 + 20}, {"AutoBattles", bh / 2 - 60}};
    for (const auto& row : rows) {
        eng::Sprite* backdrop = eng::Sprite::create("port_shezhidi.png");
        if (!backdrop) continue;
        backdrop->setPosition(bw / 4, row.y);
        background_->addChild(backdrop, 1);
        const eng::Size size = backdrop->getContentSize();
        HCommonFun::addLabelInNode(backdrop, 1, -1, eng::Point(size.width / 2, size.height / 2),
                                   HLocalizedStringGetter::getStringByKey(row.text), "Arial", 22, 0,
                                   eng::Color3B(204, 170, 0));
    }

    // The mute is stored as the toggle's index, so ticked means sound off.
    const bool muted = stored->getIntegerForKey(kMuteKey, 0) == 1;
    soundToggle_ = makeToggle(kSoundToggleTag, muted ? 1 : 0);
    if (soundToggle_) {
        soundToggle_->setPosition(bw / 2, bh / 2 + 100);
        menu->addChild(soundToggle_);
    }

    slider_ = JostSliderView::create();
    if (slider_) {
        slider_->setContentSize(eng::Size(bw / 2, bh / 2));
        slider_->setPosition(bw / 2 - 20, bh / 2);
        slider_->setDelegate(this);
        slider_->setslider(eng::String::create("port_slider_button_2.png"));
        slider_->setsliderBackground(eng::String::create("port_slider_background.png"));
        slider_->setexpandButton(eng::String::create("port_slider_button_1.png"));
        background_->addChild(slider_, 2);
        slider_->showUI();
        // While muted the slider stands at 0 and takes no touches, so the volume cannot be raised
        // without clearing the checkbox first.
        slider_->setPercent(muted ? 0.0f : stored->getFloatForKey(kVolumeKey, kSoundOnVolume));
        slider_->setTouchEnabled(!muted);
    }

    autoToggle_ = makeToggle(kAutoBattleToggleTag, stored->getIntegerForKey(autoBattleKey().c_str(), 0));
    if (autoToggle_) {
        autoToggle_->setPosition(bw / 2, bh / 2 - 60);
        menu->addChild(autoToggle_);
    }

    // Built hidden; nothing shows it.
    logOutButton_ = QivAlertView::createButton(background_, "tower_button_red.png",
                                               HLocalizedStringGetter::getStringByKey("logout"), this,
                                               static_cast<eng::SEL_MenuHandler>(&HSettingLayer::onHandle),
                                               eng::Point(292, 150));
    if (logOutButton_) logOutButton_->setVisible(false);
}

// An energy of 15 fills the bar to 75 percent and reads "15/20". Does nothing until showUI has
// built the strip.
void HSettingLayer::onUpdateEnergy(int energy) {
    eng::Node* strip = getChildByTag(kStripTag);
    if (!strip) return;
    auto* bar = dynamic_cast<eng::ProgressTimer*>(strip->getChildByTag(kBarTag));
    if (!bar) return;
    bar->setPercentage(static_cast<float>(energy) * 100.0f / kEnergyMax);
    // The label is replaced, not edited; the old one goes first because the new one takes the same
    // tag.
    if (eng::Node* old = strip->getChildByTag(kEnergyLabelTag)) old->removeFromParentAndCleanup(true);
    const eng::Point at = bar->getPosition();
    strokeLabel(strip, 2, kEnergyLabelTag, eng::Point(at.x, at.y - 1),
                eng::String::createWithFormat("%d/%d", energy, kEnergyMax)->getCString());
}

// Music and effects always get the same volume here, which is why removeUI needs to store only one
// of them.
void HSettingLayer::jostSliderView(JostSliderView* slider, float value) {
    (void)slider;
    HSoundHelper::setBackgroundVolume(value);
    HSoundHelper::setEffectVolume(value);
}

// Both checkboxes call this, but only the sound one acts at once; the automatic-battle choice is
// read from its toggle when the panel closes.
void HSettingLayer::onCheckbox(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle || toggle->getTag() != kSoundToggleTag) return;
    const bool off = toggle->getSelectedIndex() == 1;
    const float volume = off ? 0.0f : kSoundOnVolume;
    // The slider follows the checkbox, so its position matches the volume set below.
    if (slider_) {
        slider_->setPercent(volume);
        slider_->setTouchEnabled(!off);
    }
    HSoundHelper::setBackgroundVolume(volume);
    HSoundHelper::setEffectVolume(volume);
}

void HSettingLayer::onExit(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

// The delegate is told before the panel closes; closing still stores the settings.
void HSettingLayer::onHandle(eng::Ref* sender) {
    (void)sender;
    if (delegate_) delegate_->onLogOut();
    removeUI();
}

// Leaves the panel open, so a later onUpdateEnergy can still refresh the strip.
void HSettingLayer::onEnergy(eng::Ref* sender) {
    (void)sender;
    if (delegate_) delegate_->onBuyEnergy();
}

// The guard keeps a call on a closed panel from overwriting the stored mute with 0, as the toggle
// pointer is null by then.
void HSettingLayer::removeUI() {
    if (!isShowUI()) return;
    eng::UserDefault* stored = eng::UserDefault::getInstance();
    stored->setFloatForKey(kVolumeKey, HSoundHelper::getBackgroundVolume());
    stored->setIntegerForKey(kMuteKey, soundToggle_ ? static_cast<int>(soundToggle_->getSelectedIndex()) : 0);
    if (autoToggle_)
        stored->setIntegerForKey(autoBattleKey().c_str(), static_cast<int>(autoToggle_->getSelectedIndex()));
    // The toggles are children of this layer, so their states have to be read before this line.
    // The pointers are cleared afterwards because they do not own the nodes and would dangle.
    removeAllChildrenWithCleanup(true);
    background_ = nullptr;
    logOutButton_ = nullptr;
    slider_ = nullptr;
    soundToggle_ = nullptr;
    autoToggle_ = nullptr;
    HBaseLayer::removeUI();
}
