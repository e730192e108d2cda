/*
 * Shows an opened card pack with the player's gold and silver and a price panel for buying the
 * same pack again. showUI builds the fixed parts, and initWithID then fills in the picture and
 * prices of one pack. A buy button checks the money and sends a request, which HKaibaoMediator
 * passes to the server; its reply comes back through the same mediator. removeUI resets everything
 * to the empty state that showUI expects.
 */
#include "Game/View/Cards/HKaibaoLayer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Shop/HShopMediator.h"
#include "HIGameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

ConfigDataCenter* centre() { return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr; }

std::string number(int value) { return std::to_string(value); }

eng::Sprite* icon(eng::Node* parent, const char* file, const eng::Point& at) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, 2);
    return sprite;
}

}  // namespace

int HKaibaoLayer::discountOf(KaibaoInfo* pack) {
    // 100 percent leaves a price unchanged.
    if (!pack) return 100;
    const int all = HShopMediator::GetAllDiscount(1);
    return all <= 99 ? all : pack->m_discount;
}

// The percentage is applied in whole numbers and rounds down: 99 gold at 85 percent is 8415 / 100,
// so 84. Both the price label and the check in onBuy use this result, which keeps them in
// agreement.
int HKaibaoLayer::goldPriceOf(KaibaoInfo* pack) {
    if (!pack) return 0;
    // Wide enough for any record: a price past the int range stays out of reach, never turns negative.
    const long long price = static_cast<long long>(pack->m_gold) * discountOf(pack) / 100;
    return static_cast<int>(std::clamp<long long>(price, 0, std::numeric_limits<int>::max()));
}

void HKaibaoLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    if (eng::Sprite* background = eng::Sprite::create("Shop_shangchengdi_2.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }
    const float top = window.height - 30.0f;
    icon(this, "castle_icon_gold.png", eng::Point(40.0f, top));
    goldLabel_ = HCommonFun::addLabelInNodeW(this, 2, 0, eng::Point(80.0f, top), "0", "Arial", 20.0f, 0.0f,
                                             eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    icon(this, "castle_icon_silver.png", eng::Point(240.0f, top));
    silverLabel_ = HCommonFun::addLabelInNodeW(this, 2, 0, eng::Point(280.0f, top), "0", "Arial", 20.0f, 0.0f,
                                               eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HKaibaoLayer::onExit))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close);
        addChild(menu, 10, kKaibaoCloseMenuTag);
    }
    // Comes last because it writes into the two labels made above; without a hero they keep their
    // "0".
    updateMoney();
}

void HKaibaoLayer::removeUI() {
    if (!isShowUI()) return;
    clear();
    setCardList(nullptr);
    removeAllChildrenWithCleanup(true);
    // The labels went with the children; updateMoney tests for null and so does nothing while the
    // screen is closed.
    goldLabel_ = nullptr;
    silverLabel_ = nullptr;
    // Without this reset, initWithID would return early when the same pack is opened next, leaving
    // the screen without picture and prices.
    currentPackId_ = kPackNoPack;
    setModeDialog(false);
    HBaseLayer::removeUI();
    setVisible(false);
}

void HKaibaoLayer::updateMoney() {
    if (!Hero::hasInstance()) return;
    Hero* hero = Hero::getInstance();
    if (goldLabel_) goldLabel_->setString(number(hero->getGold()));
    if (silverLabel_) silverLabel_->setString(number(hero->getSliver()));
}

// Does nothing when the pack is already the current one, so buying it again keeps the picture and
// panel. The id is stored even if no record is found; the price panel is then emptied, which
// leaves no button to buy with.
void HKaibaoLayer::initWithID(int packId) {
    if (packId == currentPackId_) return;
    currentPackId_ = packId;
    KaibaoInfo* pack = centre() ? centre()->GetKaibaoInfoByID(packId) : nullptr;
    if (!pack) {
        eng::log("HKaibaoLayer: pack %d has no record; no pack and no prices are shown", packId);
        setPackPicture(nullptr, 0.0f);
        if (eng::Node* panel = getChildByTag(kKaibaoPricePanelTag)) panel->removeAllChildrenWithCleanup(true);
        return;
    }
    createKaibaoPrice(pack);
    // At the left edge, so that six cards fanned out to its right stay on the screen.
    setPackPicture(pack->getPic() ? pack->getPic()->getCString() : nullptr, -1.0f);
}

// Gives null before the first panel is built and for a currency the pack is not sold in.
eng::MenuItemSprite* HKaibaoLayer::getBuyButton(int tag) const {
    eng::Node* panel = getChildByTag(kKaibaoPricePanelTag);
    eng::Node* menu = panel ? panel->getChildByTag(kKaibaoBuyMenuTag) : nullptr;
    return menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

// Reuses the panel node and rebuilds its contents, so rows of the previous pack never remain. A
// null pack leaves the panel empty.
void HKaibaoLayer::createKaibaoPrice(KaibaoInfo* pack) {
    eng::Node* panel = getChildByTag(kKaibaoPricePanelTag);
    if (!panel) {
        eng::Sprite* picture = eng::Sprite::create("Shop_scgoumaidi.png");
        panel = picture ? static_cast<eng::Node*>(picture) : eng::Node::create();
        // The panel's position and its rows are worked out from its size, which a plain node would
        // not have. At 260 by 160 the silver row lies at y 120 and the gold row at y 40.
        if (!picture) panel->setContentSize(eng::Size(260.0f, 160.0f));
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        // For a window 960 wide and a panel 260 wide, x is 960 - 130 - 30 = 800.
        panel->setPosition(eng::Point(window.width - panel->getContentSize().width / 2.0f - 30.0f,
                                      0.2f * window.height));
        addChild(panel, 2, kKaibaoPricePanelTag);
    }
    panel->removeAllChildrenWithCleanup(true);
    if (!pack) return;
    const eng::Size size = panel->getContentSize();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    panel->addChild(menu, 3, kKaibaoBuyMenuTag);
    Hero* hero = Hero::hasInstance() ? Hero::getInstance() : nullptr;
    // Adds one currency's icon, price and buy button. The tag is 0 for silver and 1 for gold;
    // onBuy reads it back from the button and getBuyButton looks the button up by it.
    auto row = [&](int tag, const char* iconFile, int price, int held, float y) {
        icon(panel, iconFile, eng::Point(0.15f * size.width, y));
        HCommonFun::addLabelInNodeW(panel, 2, 0, eng::Point(0.3f * size.width, y), number(price).c_str(), "Arial",
                                    20.0f, 0.0f, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
        eng::MenuItemSprite* buy = HCommonFun::getScaleMenuItemSprite("tower_button_goumai.png", nullptr, nullptr,
                                                                      this, menu_selector(HKaibaoLayer::onBuy), true);
        if (!buy) return;
        buy->setTag(tag);
        buy->setPosition(eng::Point(0.72f * size.width, y));
        // Set once when the row is built; updateMoney refreshes the labels only.
        buy->setEnabled(held >= price);
        menu->addChild(buy, 0, tag);
    };
    if (pack->m_silver > 0) row(0, "castle_icon_silver.png", pack->m_silver, hero ? hero->getSliver() : 0, 0.75f * size.height);
    if (pack->m_gold >= 1) row(1, "castle_icon_gold.png", goldPriceOf(pack), hero ? hero->getGold() : 0, 0.25f * size.height);
}

// Looks up the pack, its price and the player's money again, since all of these may have changed
// after the button was made. With a pack of 250 gold at 88 percent the price is 220, so a player
// holding 200 gets the message and no request is sent.
void HKaibaoLayer::onBuy(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    KaibaoInfo* pack = centre() ? centre()->GetKaibaoInfoByID(currentPackId_) : nullptr;
    if (!pack) return;
    Hero* hero = Hero::hasInstance() ? Hero::getInstance() : nullptr;
    const int held = hero ? (tag == 0 ? hero->getSliver() : hero->getGold()) : 0;
    const int price = tag == 0 ? pack->m_silver : goldPriceOf(pack);
    if (held < price) {
        mvc::Facade::getInstance()->sendNotification(
            "FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey(tag == 0 ? "NotEnoughSilver" : "NotEnoughMoney")));
        return;
    }
    eng::Dictionary* request = eng::Dictionary::create();
    request->setObject(eng::Integer::create(currentPackId_), "kaibaoID");
    // The button's tag doubles as the currency code of the request, so renumbering the tags would
    // change what is sent.
    request->setObject(eng::Integer::create(tag), "type");
    mvc::Facade::getInstance()->sendNotification("KAIBAO_CS_EVENT", request, "2");
}

void HKaibaoLayer::onExit(eng::Ref* sender) {
    (void)sender;
    // HKaibaoMediator answers type "1" with removeUI, which removes the close button too, so
    // sender must not be used after this.
    mvc::Facade::getInstance()->sendNotification("KAIBAO_CS_EVENT", nullptr, "1");
    HSoundHelper::playSoundEffect(28);
}
