/*
 * Draws the castle screen: a table of building rows, a tax button, the player's totals and a
 * dialog for forced tax. The screen holds two arrays, building data and row cells, matched by
 * index, and CellForSection copies the current state into a cell before redrawing it. Presses
 * leave through the delegate; results come back through refreshBuilding, updateTaxesMenu,
 * onTaxSuccess and the updateTotal methods. The building list has to be set before showUI, because
 * the cells are created there, one per building.
 */
#include "Game/View/Hall/HCastleLayer.h"

#include <algorithm>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/VipparamsConfig.h"
#include "Game/Model/Hall/HBuildingInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kLevelProperty = 33;
constexpr int kVipProperty = 51;
constexpr int kGoldProperty = 62;
constexpr int kCastleProperty = 93;
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kYellow(255, 255, 0);
const eng::Color3B kGrey(129, 129, 129);
// The row layout and SizeForSection both use this size, so changing it moves the row contents and
// the table's spacing together.
const eng::Size kCellSize(940, 132);

const char* text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

// The pattern must hold exactly one specifier that takes an int: "castle_effect_%d.png" with 3
// gives "castle_effect_3.png".
std::string format(const char* pattern, int value) { return eng::String::createWithFormat(pattern, value)->str(); }

int heroLevel() { return Hero::getInstance()->getPropNum(kLevelProperty); }

eng::Sprite* iconWithNumber(eng::Node* parent, const char* picture, const eng::Point& at, int value, int tag,
                            float fontSize, int labelZ = 1) {
    eng::Sprite* icon = eng::Sprite::create(picture);
    if (icon) {
        icon->setPosition(at);
        parent->addChild(icon, labelZ);
    }
    // The number starts 4 units right of the icon: an icon 30 wide centred at 100 puts it at 119.
    // If the picture is missing, the number is still drawn and the function returns null.
    const float width = icon ? icon->getContentSize().width : 0;
    HCommonFun::addLabelInNode(parent, labelZ, tag, eng::Point(at.x + width / 2 + 4, at.y),
                               format("%d", std::max(0, value)).c_str(), "Arial", fontSize, 0, kWhite,
                               eng::TextHAlignment::Left);
    return icon;
}

eng::Menu* menuWith(eng::MenuItemSprite* item, eng::Node* parent, int z, int tag) {
    // The menu sits at the parent's origin, so the item's position can be given in the parent's
    // coordinates. The tag passed in goes to the menu, not to the item.
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    parent->addChild(menu, z, tag);
    return menu;
}

}  // namespace

// ---- Building row ----

HCastleTableViewCell* HCastleTableViewCell::create() {
    auto* cell = new HCastleTableViewCell();
    // The cell is handed out without an owner; the screen's cells_ array is what keeps it alive
    // between redraws.
    cell->autorelease();
    // The table places its rows by their centres.
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(kCellSize);
    return cell;
}

HCastleTableViewCell::~HCastleTableViewCell() { eng::safeRelease(info_); }

// The cell keeps its own reference until the destructor drops it, so the old data stays valid
// after refreshBuilding has taken it out of the list.
void HCastleTableViewCell::setBuildingInfo(HBuildingInfo* info) { eng::safeAssign(info_, info); }

void HCastleTableViewCell::layoutSubViews() {
    if (!info_) return;
    // The button handlers send this copy, so a press reports the type from the latest layout.
    type_ = info_->getBuildingType();
    createBuildingImageWithInfo();
    // Has to follow the picture step, which removes the children of the row, the button included.
    // Style 7 means build; other values give the upgrade button.
    addButtoNofStyle(info_->getNeedBuild() ? 7 : 6, info_->getCanUpgrade());
    if (upgrade_) {
        runUpgradeEffect();
        // Clearing the flag makes the effect start once per upgrade and not at each later redraw.
        upgrade_ = false;
    }
}

void HCastleTableViewCell::createBuildingImageWithInfo() {
    // A running upgrade effect outlives the redraw.
    eng::Node* effect = getChildByTag(kEffectTag);
    if (effect) {
        // The extra reference keeps the effect alive while it has no parent, and skipping the
        // cleanup keeps its animation running. It is given back once addChild has attached the
        // effect again.
        effect->retain();
        effect->removeFromParentAndCleanup(false);
    }
    removeAllChildrenWithCleanup(true);
    if (effect) {
        addChild(effect, 3, kEffectTag);
        effect->release();
    }
    const float h = kCellSize.height;
    if (eng::Sprite* frame = eng::Sprite::create("castle_table_cell.png")) {
        frame->setPosition(kCellSize.width / 2, h / 2);
        addChild(frame, 0);
    }
    float textX = 20;
    if (eng::Sprite* picture = eng::Sprite::create((info_->getBuildingPic() + ".jpg").c_str())) {
        const eng::Size size = picture->getContentSize();
        picture->setPosition(14 + size.width / 2, h / 2);
        addChild(picture, 1);
        // The text starts 14 units after the picture, which itself starts at 14: a picture 100
        // wide puts the text at 128. Without a picture it starts at 20.
        textX = 28 + size.width;
        if (info_->getIsLock()) {
            if (eng::Sprite* lock = eng::Sprite::create("castle_icon_lock.png")) {
                lock->setPosition(picture->getPosition());
                addChild(lock, 2, kLockTag);
            }
        }
    } else if (info_->getIsLock()) {
        if (eng::Sprite* lock = eng::Sprite::create("castle_icon_lock.png")) {
            lock->setPosition(70, h / 2);
            addChild(lock, 2, kLockTag);
        }
    }
    const std::string title =
        eng::String::createWithFormat("Lv.%d %s", info_->getBuildingLevel(), info_->getBuildingName().c_str())->str();
    HCommonFun::addLabelInNode(this, 1, kTitleTag, eng::Point(textX, h - 18), title.c_str(), "Arial", 20, 0, kWhite,
                               eng::TextHAlignment::Left);
    HCommonFun::addHtmlLabelInNodeW(this, 1, 0, eng::Point(textX, h - 34), info_->getLevelDes().c_str(), 610, 16,
                                    HtmlColor(), 0, false, true);
    if (!info_->getNextLevelDes().empty())
        HCommonFun::addHtmlLabelInNodeW(this, 1, 0, eng::Point(textX, h - 58), info_->getNextLevelDes().c_str(), 610,
                                        16, HtmlColor(), 0, false, true);
    eng::LabelTTF* need = HCommonFun::addLabelInNode(this, 1, 0, eng::Point(textX, 22), text("UpdateNeed"), "Arial", 16,
                                                     0, kWhite, eng::TextHAlignment::Left);
    // At the highest level there is no next step to pay for, so cost and requirement are left out.
    if (info_->getBuildingLevel() >= kHighestLevel) return;
    // Measured from the label, because the width of the localized text varies.
    float x = textX + (need ? need->getContentSize().width : 0) + 20;
    if (eng::Sprite* icon = iconWithNumber(this, "castle_icon_crystal.png", eng::Point(x, 22),
                                           info_->getUpgradeNeedCrystal(), kCrystalTag, 16))
        x += icon->getContentSize().width;
    // Leaves room for the crystal number, whose label width is not measured.
    x += 80;
    std::string requirement;
    bool met = true;
    // One requirement is shown at most, and the castle grade goes before the hero level. A value
    // below 1 means there is no such requirement.
    if (info_->getNextLevelNeedCastleGrade() >= 1) {
        requirement = eng::String::createWithFormat("%s%d", text("MainCastle"), info_->getNextLevelNeedCastleGrade())->str();
        met = castleGrade_ >= info_->getNextLevelNeedCastleGrade();
    } else if (info_->getNextLevelNeedActorGrade() >= 1) {
        requirement = eng::String::createWithFormat("%s:%d", text("HeroLevel"), info_->getNextLevelNeedActorGrade())->str();
        // The check adds one to the stored level: with a stored 9, a need of 10 is met and a need
        // of 11 is shown in red.
        met = heroLevel() + 1 >= info_->getNextLevelNeedActorGrade();
    }
    if (!requirement.empty())
        HCommonFun::addLabelInNode(this, 1, kRequirementTag, eng::Point(x, 22), requirement.c_str(), "Arial", 16, 0,
                                   met ? kWhite : kRed, eng::TextHAlignment::Left);
}

void HCastleTableViewCell::addButtoNofStyle(int style, bool enabled) {
    // Removes the menu of the previous layout, which carries this tag, so repeated calls do not
    // stack buttons.
    removeChildByTag(kButtonTag, true);
    const bool buildStyle = style == 7;
    eng::MenuItemSprite* button = HCommonFun::getScaleMenuItemSprite(
        buildStyle ? "castle_button_build_n.png" : "castle_button_upgrade_n.png", nullptr, nullptr, this,
        static_cast<eng::SEL_MenuHandler>(buildStyle ? &HCastleTableViewCell::build : &HCastleTableViewCell::upgrade),
        false);
    if (!button) return;
    if (eng::Node* disabled = button->getDisabledImage()) disabled->setColor(kGrey);
    button->setTag(kButtonTag);
    button->setPosition(kCellSize.width - 20 - button->getContentSize().width / 2, kCellSize.height / 2);
    // Three conditions have to hold: the caller allows it, building data is set, and the level is
    // below the highest one.
    button->setEnabled(enabled && info_ && info_->getBuildingLevel() < kHighestLevel);
    menuWith(button, this, 4, kButtonTag);
}

void HCastleTableViewCell::runUpgradeEffect() {
    removeChildByTag(kEffectTag, true);
    eng::Array* frames = eng::Array::create();
    // Loading stops at the first missing picture, so the effect may be shorter. With 15 frames at
    // 0.1 seconds each it lasts 1.5 seconds.
    for (int i = 0; i < 15; ++i) {
        eng::Sprite* picture = eng::Sprite::create(format("castle_effect_%d.png", i).c_str());
        if (!picture) break;
        const eng::Size size = picture->getContentSize();
        frames->addObject(
            eng::SpriteFrame::createWithTexture(picture->getTexture(), eng::Rect(0, 0, size.width, size.height)));
    }
    eng::Animation* animation = frames->count() ? eng::Animation::createWithSpriteFrames(frames, 0.1f) : nullptr;
    eng::Sprite* effect = eng::Sprite::create("castle_effect_0.png");
    if (!animation || !effect) return;
    effect->setPosition(kCellSize.width / 2, kCellSize.height / 2);
    addChild(effect, 3, kEffectTag);
    // The effect removes itself at the end, so a later redraw finds nothing under kEffectTag to
    // carry over.
    effect->runAction(eng::Sequence::create(eng::Animate::create(animation), eng::RemoveSelf::create(), nullptr));
}

void HCastleTableViewCell::upgrade(eng::Ref* sender) {
    (void)sender;
    if (delegate_) delegate_->upgradeType(type_);
}

void HCastleTableViewCell::build(eng::Ref* sender) {
    (void)sender;
    // Building and upgrading send the same request; the two handlers differ in the button they
    // serve.
    if (delegate_) delegate_->upgradeType(type_);
}

// ---- Forced-tax dialog ----

HCastleTaxAlertView* HCastleTaxAlertView::create(HCastleLayerDelegate* delegate) {
    auto* view = new HCastleTaxAlertView();
    if (!view->init()) {
        // The object is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete view;
        return nullptr;
    }
    view->delegate_ = delegate;
    view->autorelease();
    return view;
}

void HCastleTaxAlertView::refresh() {
    ConfigDataCenter* data = ConfigDataCenter::current();
    VipparamsConfig* vip = data ? data->GetVipConfig() : nullptr;
    Hero* hero = Hero::getInstance();
    // Without the configuration no collections are allowed, which turns the confirm button off
    // below.
    const int allowed = vip ? vip->getTaxNum(hero->getPropNum(kVipProperty)) : 0;
    const int used = CDataCenter::GetInstance()->GetFixeLengthData(hero->getActorDBID(), 3, 3);
    // The price ladder clamps its index, so any count has a price from the table.
    const int price = vip ? vip->getTaxCost(std::max(0, used)) : 0;
    leftTimes_ = std::max(0, allowed - used);
    goldNeed_ = price * hero->getPropNum(kCastleProperty);
    // With 5 allowed, 2 used, a price of 10 and a castle property of 4, the cost is 40: 40 gold is
    // enough, 39 is not. A negative count also turns the button off.
    enable_ = used >= 0 && used < allowed && hero->getPropNum(kGoldProperty) >= goldNeed_;
}

void HCastleTaxAlertView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    // Must run before the labels and the button are built, since they show the values worked out
    // here. The silver and crystal amounts must also be set before showUI, because onUpdateUI does
    // not rewrite them.
    refresh();
    eng::Sprite* panel = eng::Sprite::create("tower_alert_background.png");
    if (!panel) return;
    panel->setPosition(480, 320);
    addChild(panel, 0, kPanelTag);
    const eng::Size size = panel->getContentSize();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu, 3);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HCastleTaxAlertView::exit),
            false, eng::Point(1.8f, 1.8f))) {
        close->setTag(kCloseTag);
        const eng::Size c = close->getContentSize();
        close->setPosition(size.width - c.width / 2 - 8, size.height - c.height / 2 - 8);
        menu->addChild(close);
    }
    const float left = 40;
    float y = size.height - 60;
    eng::LabelTTF* can = HCommonFun::addLabelInNode(panel, 1, 0, eng::Point(left, y),
                                                    eng::String::createWithFormat("%s:", text("CanTax"))->getCString(),
                                                    "Arial", 22, 0, kWhite, eng::TextHAlignment::Left);
    // The icons follow the measured label, so a longer translation pushes them to the right.
    float x = left + (can ? can->getContentSize().width : 0) + 24;
    iconWithNumber(panel, "castle_icon_silver.png", eng::Point(x, y), taxSilver_, 0, 22);
    iconWithNumber(panel, "castle_icon_crystal.png", eng::Point(x + 130, y), taxCrystal_, 0, 22);
    y -= 46;
    eng::LabelTTF* need = HCommonFun::addLabelInNode(panel, 1, 0, eng::Point(left, y), text("ForceTaxNeed"), "Arial", 22,
                                                     0, kWhite, eng::TextHAlignment::Left);
    x = left + (need ? need->getContentSize().width : 0) + 24;
    // The tag lets onUpdateUI find the number and rewrite it when the price changes.
    iconWithNumber(panel, "castle_icon_gold.png", eng::Point(x, y), goldNeed_, kGoldTag, 22);
    y -= 46;
    HCommonFun::addLabelInNode(
        panel, 1, kLeftTag, eng::Point(left, y),
        eng::String::createWithFormat("( %s: %d) ", text("LeftForceTaxTimes"), leftTimes_)->getCString(), "Arial", 22, 0,
        leftTimes_ > 0 ? kYellow : kRed, eng::TextHAlignment::Left);
    confirm_ = HCommonFun::getScaleMenuItemSprite("tower_button_red.png", nullptr, nullptr, this,
                                                  static_cast<eng::SEL_MenuHandler>(&HCastleTaxAlertView::deal), true);
    if (confirm_) {
        confirm_->setTag(kConfirmTag);
        confirm_->setPosition(size.width / 2, 46);
        const eng::Size b = confirm_->getContentSize();
        HCommonFun::addLabelInNode(confirm_, 1, 0, eng::Point(b.width / 2, b.height / 2), text("Taxation"), "Arial", 22,
                                   0, kWhite);
        // A request still waiting for its answer keeps the button off even when the player could
        // pay again.
        confirm_->setEnabled(enable_ && !pending_);
        menu->addChild(confirm_);
    }
}

void HCastleTaxAlertView::onUpdateUI() {
    // The values are worked out again even when the panel is missing, so deal still checks a
    // current enable_.
    refresh();
    eng::Node* panel = getChildByTag(kPanelTag);
    if (!panel) return;
    if (auto* gold = dynamic_cast<eng::LabelTTF*>(panel->getChildByTag(kGoldTag)))
        gold->setString(format("%d", std::max(0, goldNeed_)).c_str());
    if (auto* left = dynamic_cast<eng::LabelTTF*>(panel->getChildByTag(kLeftTag))) {
        left->setString(eng::String::createWithFormat("( %s: %d) ", text("LeftForceTaxTimes"), leftTimes_)->getCString());
        left->setColor(leftTimes_ > 0 ? kYellow : kRed);
    }
    // The delayed refresh from deal also comes through here, so pending_ is tested to keep the
    // button off until the answer arrives.
    if (confirm_) confirm_->setEnabled(enable_ && !pending_);
}

void HCastleTaxAlertView::onServerAnswer() {
    // Cleared before the refresh, which would otherwise leave the button off.
    pending_ = false;
    onUpdateUI();
}

void HCastleTaxAlertView::deal(eng::Ref* sender) {
    (void)sender;
    if (pending_ || !enable_) return;
    // One paid collection per press: the button stays off until the server has answered.
    pending_ = true;
    if (confirm_) confirm_->setEnabled(false);
    // Called after pending_ is set, so an answer that comes during this call clears the flag and
    // is not overwritten afterwards.
    if (delegate_) delegate_->imposeTax(true);
    // Drops an earlier delayed refresh, so one at most is waiting. The new one updates the numbers
    // after half a second but leaves pending_ as it is.
    stopAllActions();
    runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f),
        eng::CallFunc::create(this, static_cast<eng::SEL_CallFunc>(&HCastleTaxAlertView::onUpdateUI)), nullptr));
}

void HCastleTaxAlertView::exit(eng::Ref* sender) {
    (void)sender;
    // Stops the delayed refresh, which would otherwise still be due on a closed dialog.
    stopAllActions();
    confirm_ = nullptr;
    removeUI();
    // Comes last because it may destroy the dialog. Once it is gone from the parent, taxAlert
    // returns null and levyTaxes can open a new one.
    removeFromParentAndCleanup(true);
}

// ---- Screen ----

HCastleLayer::~HCastleLayer() {
    eng::safeRelease(buildings_);
    eng::safeRelease(cells_);
}

void HCastleLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    // Loads the button pictures into the cache before the rows need them.
    textures->addImage("castle_button_upgrade_n.png");
    textures->addImage("castle_button_build_n.png");
    if (!cells_) {
        cells_ = eng::Array::create();
        // The array comes without an owner, so the screen takes a reference that removeUI or the
        // destructor gives back.
        cells_->retain();
        const std::size_t count = buildings_ ? buildings_->count() : 0;
        // The number of cells is fixed here. If a longer list is set while the screen is open,
        // NubSectionForTableView limits the table to the rows that have a cell.
        for (std::size_t i = 0; i < count; ++i) cells_->addObject(HCastleTableViewCell::create());
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* back = eng::Sprite::create("castle_background.jpg")) {
        back->setPosition(win.width / 2, win.height / 2);
        addChild(back, 0);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HCastleLayer::onExitMenu))) {
        close->setAnchorPoint(eng::Point(1, 1));
        close->setPosition(win.width, win.height);
        close->setTag(kCloseTag);
        menuWith(close, this, 100, kCloseTag);
    }
    setContentSize(win);
    createLayerUI();
}

void HCastleLayer::createLayerUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(win.width / 2, win.height - 30), text("Tax"), "Arial", 36, 0,
                               kWhite);
    HCommonFun::addLabelInNodeW(this, 2, 0, eng::Point(30, win.height - 80), text("UpdateCastleDes"), "Arial", 20, 420,
                                kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    taxButton_ = HCommonFun::getScaleMenuItemSprite(
        normalTax_ ? "castle_button_tax_n.png" : "castle_button_MandatoryTax_n.png", nullptr, nullptr, this,
        static_cast<eng::SEL_MenuHandler>(&HCastleLayer::levyTaxes));
    if (taxButton_) {
        taxButton_->setTag(kTaxMenuTag);
        taxButton_->setPosition(win.width - 110, win.height - 120);
        menuWith(taxButton_, this, 3, kTaxMenuTag);
    }
    // Needs taxButton_ to be in place, because the glow copies its size and position.
    updateLevyTaxesStatus(normalTax_ ? 0 : 1);
    // Creates the two labels with starting amounts of 100 crystal and 1000 silver. This replaces
    // amounts set earlier, so the real ones have to be given after showUI.
    setTaxCrystal(100, 1000);
    table_ = HTableView::create(this, eng::Size(922, 400));
    if (table_) {
        table_->tableDelegate = this;
        // Each building has its own cell in cells_, and updateTableCell redraws that cell
        // directly, so the table must not reuse cells for other rows.
        table_->recycleCells = false;
        table_->setOpenWay(kHTableViewOpenNone);
        table_->setPosition(20, 70);
        addChild(table_, 2, kTableTag);
        table_->reloadData();
    }
    const char* icons[] = {"castle_icon_gold.png", "castle_icon_silver.png", "castle_icon_crystal.png"};
    const int values[] = {gold_, silver_, crystal_};
    // The update methods look up kSilverTag and kCrystalTag, so these have to follow kGoldTag as
    // the next two values, in the order of the arrays. The icons sit at x 520, 670 and 820.
    for (int i = 0; i < 3; ++i)
        iconWithNumber(this, icons[i], eng::Point(520.0f + 150.0f * static_cast<float>(i), 35), values[i], kGoldTag + i,
                       20);
}

void HCastleLayer::removeUI() {
    if (!isShowUI()) return;
    normalTax_ = false;
    lastUpgraded_ = -1;
    // showUI and setBuildingListInfo create new arrays when these pointers are null, so both count
    // on safeRelease clearing them. The list must be set again before the next showUI.
    eng::safeRelease(buildings_);
    eng::safeRelease(cells_);
    table_ = nullptr;
    taxButton_ = nullptr;
    HBaseLayer::removeUI();
    setVisible(false);
}

void HCastleLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->exit();
    // Uses no member of the screen, so it does not matter if the delegate has already taken the
    // screen down.
    HSoundHelper::playSoundEffect(28);
}

void HCastleLayer::setBuildingListInfo(eng::Array* list) {
    if (!buildings_) {
        buildings_ = eng::Array::create();
        buildings_->retain();
    }
    buildings_->removeAllObjects();
    if (list)
        for (eng::Ref* object : *list) buildings_->addObject(object);
    if (buildings_->count() > 0)
        castleGrade_ = static_cast<HBuildingInfo*>(buildings_->objectAtIndex(0))->getBuildingLevel();
}

void HCastleLayer::setTaxCrystal(int crystal, int silver) {
    taxCrystal_ = crystal;
    taxSilver_ = silver;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    auto* crystalLabel = dynamic_cast<eng::LabelTTF*>(getChildByTag(kTaxCrystalTag));
    auto* silverLabel = dynamic_cast<eng::LabelTTF*>(getChildByTag(kTaxSilverTag));
    // Once both labels exist, a call changes their text and stops; the first call after the screen
    // is built falls through and creates them.
    if (crystalLabel && silverLabel) {
        crystalLabel->setString(format("%d", std::max(0, crystal)).c_str());
        silverLabel->setString(format("%d", std::max(0, silver)).c_str());
        return;
    }
    iconWithNumber(this, "castle_icon_silver.png", eng::Point(500, win.height - 140), silver, kTaxSilverTag, 28, 3);
    iconWithNumber(this, "castle_icon_crystal.png", eng::Point(640, win.height - 140), crystal, kTaxCrystalTag, 28, 3);
}

void HCastleLayer::updateLevyTaxesStatus(int state) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The old label and glow are taken away first, so repeated calls do not pile up nodes.
    removeChildByTag(kTaxStatusTag, true);
    HCommonFun::addLabelInNode(this, 3, kTaxStatusTag, eng::Point(500, win.height - 95),
                               text(state == 1 ? "AndTax" : "TaxLevels"), "Arial", 24, 0, kYellow,
                               eng::TextHAlignment::Left);
    removeChildByTag(kGlowTag, true);
    // The glow belongs to state 0 alone; other states end with the label.
    if (state != 0 || !taxButton_) return;
    eng::Sprite* glow = eng::Sprite::create("castle_button_tax_n.png");
    if (!glow) return;
    const eng::Size button = taxButton_->getContentSize();
    const eng::Size size = glow->getContentSize();
    if (size.width > 0 && size.height > 0) {
        glow->setScaleX(button.width / size.width);
        glow->setScaleY(button.height / size.height);
    }
    glow->setPosition(taxButton_->getPosition());
    glow->setOpacity(0);
    // One pulse takes a second: half a second up to opacity 125 of 255 and half a second back to
    // 0.
    glow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.5f, 125), eng::FadeTo::create(0.5f, 0), nullptr)));
    addChild(glow, 2, kGlowTag);
}

void HCastleLayer::updateTotalGold(int value) {
    // Stored even when the label does not exist yet, so createLayerUI can draw the right total
    // later.
    gold_ = value;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kGoldTag))) label->setString(format("%d", value).c_str());
}

void HCastleLayer::updateTotalSilver(int value) {
    silver_ = value;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kSilverTag))) label->setString(format("%d", value).c_str());
}

void HCastleLayer::updateTotalCrytal(int value) {
    // The rows are not checked again here; updateUpgradeStatusIfNeed uses the new total the next
    // time it runs.
    crystal_ = value;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kCrystalTag))) label->setString(format("%d", value).c_str());
}

void HCastleLayer::setTaxButtonPicture(const char* picture) {
    if (!taxButton_) return;
    eng::Sprite* normal = eng::Sprite::create(picture);
    // Two sprites are needed because a node can have one parent at a time. If either fails to
    // load, the button keeps its old pictures.
    eng::Sprite* selected = eng::Sprite::create(picture);
    if (!normal || !selected) return;
    selected->setColor(kGrey);
    taxButton_->setNormalImage(normal);
    taxButton_->setSelectedImage(selected);
}

void HCastleLayer::updateTaxesMenu(bool flag) {
    normalTax_ = flag;
    // levyTaxes turned the button off after a normal collection; this call makes it usable again
    // for whichever tax the flag selects.
    if (taxButton_) taxButton_->setEnabled(true);
}

void HCastleLayer::onTaxSuccess() {
    // The label changes only when normalTax_ is already false, so updateTaxesMenu has to run
    // before this for the new state to show.
    if (!normalTax_) updateLevyTaxesStatus(1);
    if (HCastleTaxAlertView* alert = taxAlert()) alert->onServerAnswer();
}

void HCastleLayer::scrollToBuilding(int n) {
    if (!table_) return;
    // Building n at the top of the view, within the list's range.
    const float minY = table_->minContainerOffset().y;
    // With a lowest offset of -524 and rows of 132, building 1 gives -392, while building 5 would
    // give 136 and is held at 0. A negative n counts as 0.
    const float y = std::min(0.0f, minY + static_cast<float>(std::max(0, n)) * kCellHeight);
    table_->setContentOffset(eng::Point(0, y), false);
}

HCastleTableViewCell* HCastleLayer::cellOfType(int type) const {
    if (!cells_ || !buildings_) return nullptr;
    // Stops at the shorter array, because a building may have no cell yet. The first match wins
    // when a type occurs twice.
    for (std::size_t i = 0; i < buildings_->count() && i < cells_->count(); ++i)
        if (static_cast<HBuildingInfo*>(buildings_->objectAtIndex(i))->getBuildingType() == type)
            return static_cast<HCastleTableViewCell*>(cells_->objectAtIndex(i));
    return nullptr;
}

HCastleTaxAlertView* HCastleLayer::taxAlert() const {
    // The dialog is found by its tag and not through a stored pointer, so there is nothing to
    // reset when it closes itself.
    return dynamic_cast<HCastleTaxAlertView*>(getChildByTag(kTaxAlertTag));
}

void HCastleLayer::refreshBuilding(int type, HBuildingInfo* info) {
    if (!info || !buildings_) return;
    for (std::size_t i = 0; i < buildings_->count(); ++i) {
        if (static_cast<HBuildingInfo*>(buildings_->objectAtIndex(i))->getBuildingType() != type) continue;
        buildings_->removeObjectAtIndex(i);
        // Goes back to the same index, which keeps buildings and cells matched.
        buildings_->insertObject(info, i);
        // Must be set before the redraw, because CellForSection reads it to decide whether the
        // upgrade effect starts.
        lastUpgraded_ = type;
        updateTableCell(type);
        break;
    }
    // Type 1 is the castle, whose grade the other buildings depend on, so a change checks and
    // redraws the rows. The castle row is thus drawn twice, and createBuildingImageWithInfo
    // carries its effect across.
    if (type == 1 && info->getBuildingLevel() != castleGrade_) {
        castleGrade_ = info->getBuildingLevel();
        updateUpgradeStatusIfNeed();
    }
}

void HCastleLayer::updateTableCell(int type) {
    if (!buildings_ || !cells_) return;
    for (std::size_t i = 0; i < buildings_->count() && i < cells_->count(); ++i) {
        auto* info = static_cast<HBuildingInfo*>(buildings_->objectAtIndex(i));
        if (info->getBuildingType() != type) continue;
        // Called for its side effect: it redraws the existing cell in place, so the table needs no
        // reload. The table argument is not used there and may be null.
        CellForSection(table_, static_cast<int>(i));
        return;
    }
}

void HCastleLayer::updateUpgradeStatusIfNeed() {
    if (!buildings_ || !cells_) return;
    const int level = heroLevel();
    for (std::size_t i = 0; i < buildings_->count() && i < cells_->count(); ++i) {
        auto* info = static_cast<HBuildingInfo*>(buildings_->objectAtIndex(i));
        const bool can = info->meetsNeeds(level, castleGrade_, crystal_);
        info->setCanUpgrade(can);
        // A building at level 0 whose needs are not met is locked. One at level 3 with unmet needs
        // stays unlocked, and its button is turned off instead.
        info->setIsLock(info->getBuildingLevel() <= 0 && !can);
        CellForSection(table_, static_cast<int>(i));
    }
}

void HCastleLayer::levyTaxes(eng::Ref* sender) {
    (void)sender;
    if (normalTax_) {
        setTaxButtonPicture("castle_button_MandatoryTax_n.png");
        // Stays off until updateTaxesMenu is called, which prevents a second normal collection in
        // the meantime.
        if (taxButton_) taxButton_->setEnabled(false);
        if (getDelegate()) getDelegate()->imposeTax(false);
        return;
    }
    // Allows one dialog at a time, so a second press does not cover the first or lose its pending
    // state.
    if (taxAlert()) return;
    HCastleTaxAlertView* alert = HCastleTaxAlertView::create(getDelegate());
    if (!alert) return;
    // The division comes first and drops the remainder: 1000 gives 400, and so does 1004, while 7
    // gives 2. Both amounts have to be set before showUI draws them.
    alert->setTaxSilver(2 * (taxSilver_ / 5));
    alert->setTaxCrystal(2 * (taxCrystal_ / 5));
    addChild(alert, 21, kTaxAlertTag);
    alert->showUI();
}

int HCastleLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    // The smaller count keeps the table's indexes valid in both arrays; before the data is set the
    // table is empty.
    return buildings_ && cells_ ? static_cast<int>(std::min(buildings_->count(), cells_->count())) : 0;
}

eng::Size HCastleLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kCellSize;
}

HTableCell* HCastleLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    if (!buildings_ || !cells_ || section < 0 || static_cast<std::size_t>(section) >= buildings_->count() ||
        static_cast<std::size_t>(section) >= cells_->count())
        return nullptr;
    auto* cell = static_cast<HCastleTableViewCell*>(cells_->objectAtIndex(static_cast<std::size_t>(section)));
    auto* info = static_cast<HBuildingInfo*>(buildings_->objectAtIndex(static_cast<std::size_t>(section)));
    // Handed over at each redraw, so a delegate set after the cells were created still reaches
    // them.
    cell->setDelegate(getDelegate());
    cell->setBuildingInfo(info);
    cell->setCastleGrade(castleGrade_);
    cell->setTotalCrystal(crystal_);
    if (info->getBuildingType() == lastUpgraded_) {
        cell->setIsUpgrade(true);
        // Reset at once, so the effect is started by one redraw and not repeated when the row is
        // drawn again.
        lastUpgraded_ = -1;
    }
    // Runs after the setters, because the layout reads the building, the castle grade and the
    // upgrade flag.
    cell->layoutSubViews();
    return cell;
}
