/*
 * Draws the popup in which the hero buys energy for gold and reports its two buttons to a
 * delegate. showUI opens the layer over a darkening background, and createUIWithEnergy then builds
 * the panel; it does nothing before showUI and can be called again for fresh numbers. The energy
 * is passed in, while the price, the purchases left and the hero's gold are looked up at each
 * rebuild. The purchase itself is left to the delegate: nothing here changes energy or gold.
 * showEnergySmallView needs no layer; it sends the numbers out in a notification.
 */
#include "Game/View/Hall/HEnergyLayer.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/VipparamsConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"

namespace {

constexpr int kVipLevel = 51;
constexpr int kGold = 62;
constexpr int kDimmerTag = 99;
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGoldColour(255, 210, 80);

const char* text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

VipparamsConfig* vipConfig() {
    ConfigDataCenter* data = ConfigDataCenter::current();
    return data ? data->GetVipConfig() : nullptr;
}

int purchasesMade() {
    return CDataCenter::GetInstance()->GetFixeLengthData(Hero::getInstance()->getActorDBID(), 3, 2);
}

}  // namespace

bool HEnergyLayer::init() {
    if (!HBaseLayer::init()) return false;
    setScreenType(1);
    return true;
}

int HEnergyLayer::purchasesLeft() {
    VipparamsConfig* vip = vipConfig();
    // Without the VIP table nothing is allowed. The difference isn't clamped: 2 allowed and 3 made
    // gives -1, which is why the buy button tests for at least 1 rather than for non-zero.
    const int allowed = vip ? vip->getBuyjinliNum(Hero::getInstance()->getPropNum(kVipLevel)) : 0;
    return allowed - purchasesMade();
}

void HEnergyLayer::showEnergySmallView(int energy) {
    eng::Dictionary* values = eng::Dictionary::create();
    values->setObject(eng::Integer::create(energy), "CurrentEnergy");
    values->setObject(eng::Integer::create(kDayEnergy), "DayEnergy");
    values->setObject(eng::Integer::create(purchasesLeft()), "LeftEnergyTimes");
    mvc::Facade::getInstance()->sendNotification("Notify_ShowEnergySmallView", values);
}

void HEnergyLayer::showUI() {
    // A second call would stack another dimmer on the first.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* dimmer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    // Starts fully transparent and darkens within a second to an alpha of 120 of 255, a little
    // under half; the negative order below keeps it behind the panel.
    dimmer->runAction(eng::FadeTo::create(1.0f, 120));
    addChild(dimmer, -1, kDimmerTag);
}

void HEnergyLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    setVisible(false);
}

void HEnergyLayer::createUIWithEnergy(int energy) {
    if (!isShowUI()) return;
    // The content hangs below this one node, so dropping it clears the old labels and buttons
    // before new ones are made. If the panel picture can't be loaded, the popup stays without
    // content.
    removeChildByTag(kContentTag, true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* panel = eng::Sprite::create("Energy_goumaijinglikuang.png");
    if (!panel) return;
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel, 0, kContentTag);
    const eng::Size size = panel->getContentSize();
    const float cx = size.width / 2;
    HCommonFun::addStrokeLabelInNode(panel, 2, 0, eng::Point(cx, size.height - 30), text("PurchasedEnergy"), "Arial",
                                     26, 0, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                                     eng::Color3B(0, 0, 0));

    // The energy bar.
    const bool known = energy >= 0;
    const float barY = size.height - 80;
    HCommonFun::addLabelInNode(panel, 2, 0, eng::Point(40, barY), text("CurrentEnergy"), "Arial", 22, 0, kWhite,
                               eng::TextHAlignment::Left);
    // Gives the bar its own origin: the fill lies at the bottom, the frame over it and the text on
    // top.
    eng::Node* bar = eng::Node::create();
    bar->setPosition(cx + 40, barY);
    panel->addChild(bar, 1);
    if (eng::Sprite* frame = eng::Sprite::create("Energy_jinglikuang.png")) bar->addChild(frame, 1);
    if (eng::Sprite* fill = eng::Sprite::create(known && energy <= 9 ? "Energy_jinglikuangdi_2.png" : "Energy_jinglikuangdi.png")) {
        eng::ProgressTimer* progress = eng::ProgressTimer::create(fill);
        progress->setType(eng::ProgressTimer::Type::Bar);
        // Anchored at the left edge and changing in width alone, the bar fills from left to right.
        progress->setMidpoint(eng::Point(0, 0.5f));
        progress->setBarChangeRate(eng::Point(1, 0));
        // An energy of 7 out of 20 gives 35 percent. Energy above the daily 20 is cut to a full
        // bar, as 25 would give 125, and unknown energy shows an empty one.
        progress->setPercentage(known ? std::min(100.0f, energy * 100.0f / kDayEnergy) : 0.0f);
        bar->addChild(progress, 0);
    }
    const std::string energyText =
        known ? eng::String::createWithFormat("%d/%d", energy, kDayEnergy)->str() : "-/" + std::to_string(kDayEnergy);
    HCommonFun::addLabelInNode(bar, 2, kEnergyTextTag, eng::Point(), energyText.c_str(), "Arial", 20, 0, kWhite);

    // The price of the next purchase and the purchases left. A purchase the price ladder does not hold
    // has no price and cannot be bought.
    VipparamsConfig* vip = vipConfig();
    // The count of purchases made is the key for the price of the next one.
    const int made = purchasesMade();
    const int left = purchasesLeft();
    const bool priced = vip && vip->hasBuyJInLiCost(made);
    const int price = priced ? vip->getBuyJInLiCost(made) : 0;
    const float priceY = size.height - 135;
    HCommonFun::addLabelInNode(panel, 2, 0, eng::Point(40, priceY), text("PurchaseMoreEnergy"), "Arial", 22, 0, kWhite,
                               eng::TextHAlignment::Left);
    if (eng::Sprite* goldIcon = eng::Sprite::create("castle_icon_gold.png")) {
        goldIcon->setPosition(size.width - 130, priceY);
        panel->addChild(goldIcon, 2);
    }
    HCommonFun::addLabelInNode(panel, 2, kPriceTag, eng::Point(size.width - 100, priceY),
                               priced ? eng::String::createWithFormat("%d", price)->getCString() : "-", "Arial", 22, 0,
                               kGoldColour, eng::TextHAlignment::Left);
    HCommonFun::addLabelInNode(panel, 2, kLeftTag, eng::Point(40, priceY - 40),
                               eng::String::createWithFormat("%s: %d", text("LeftEnergyPurchaseTimes"), left)->getCString(),
                               "Arial", 22, 0, kWhite, eng::TextHAlignment::Left);

    // Buy and close.
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    // Menu and buy button share kBuyTag on different levels: the panel yields the menu, the menu
    // yields the button.
    panel->addChild(menu, 3, kBuyTag);
    if (eng::MenuItemSprite* buy = HCommonFun::getScaleMenuItemSprite(
            "tower_button_blue.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HEnergyLayer::onBuyMenu),
            true)) {
        buy->setTag(kBuyTag);
        buy->setPosition(cx, 50);
        const eng::Size b = buy->getContentSize();
        HCommonFun::addLabelInNode(buy, 1, 0, eng::Point(b.width / 2, b.height / 2), text("Buy"), "Arial", 22, 0, kWhite);
        // Each test closes a separate case. Without the priced test, a missing price would count
        // as 0 and pass the gold check. Unknown energy, -1, would pass the daily limit, so known
        // has to be tested too. With energy at 20 the button is off however much gold there is.
        buy->setEnabled(known && left >= 1 && energy < kDayEnergy && priced &&
                        Hero::getInstance()->getPropNum(kGold) >= price);
        menu->addChild(buy);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "tower_button_close.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HEnergyLayer::onCloseMenu), false, eng::Point(1.8f, 1.8f))) {
        close->setTag(kCloseTag);
        const eng::Size c = close->getContentSize();
        close->setPosition(size.width - c.width / 2 - 6, size.height - c.height / 2 - 6);
        menu->addChild(close);
    }

    // The separator and the note of static text 7.
    if (eng::Sprite* line = eng::Sprite::create("Energy_gmjlxian.png")) {
        line->setPosition(cx, priceY - 70);
        panel->addChild(line, 1);
    }
    ConfigDataCenter* data = ConfigDataCenter::current();
    StringResInfo* note = data ? data->getStringResInfoOf(7) : nullptr;
    if (note && note->getContentDes()) {
        std::string markup = note->getContentDes()->str();
        const std::string value = std::to_string(known ? energy : 0);
        // The search resumes behind the inserted digits, so each replacement moves forward and the
        // loop ends. With energy 7, "%1 of %1" becomes "7 of 7".
        for (std::size_t at = markup.find("%1"); at != std::string::npos; at = markup.find("%1", at + value.size()))
            markup.replace(at, 2, value);
        HCommonFun::addHtmlLabelInNodeW(panel, 2, 0, eng::Point(40, priceY - 85), markup.c_str(), size.width - 80, 20,
                                        HtmlColor(), 0, false, true);
    }
}

void HEnergyLayer::onBuyMenu(eng::Ref* sender) {
    // Disabled before the delegate is told, so that a second tap can't order twice, and because
    // onBuy may rebuild the panel and destroy this button. Nothing here enables it again; the next
    // createUIWithEnergy makes a new one.
    if (auto* item = dynamic_cast<eng::MenuItem*>(sender)) item->setEnabled(false);
    if (getDelegate()) getDelegate()->onBuy();
}

void HEnergyLayer::onCloseMenu(eng::Ref* sender) {
    (void)sender;
    // With a delegate, closing is its job; without one the layer closes itself.
    if (getDelegate()) getDelegate()->onExit();
    else removeUI();
    HSoundHelper::playSoundEffect(28);
}
