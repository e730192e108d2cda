/*
 * Lists the charge service's offers as a column of text buttons and passes a tapped offer on to
 * the site service. Buttons are built when the screen is shown; rebuild replaces them while it
 * stays open, since the list is read just at those moments.
 */
#include "Game/View/Shop/HVIPLayer.h"

#include <string>

#include "Game/Config/Shop/ChargeInfo.h"
#include "HIGameApp.h"
#include "Platform/CChargeService.h"
#include "Platform/ISiteService.h"
#include "Platform/SNSGooglePayChannel.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"

HVIPLayer* HVIPLayer::create() { return eng::initAndAutorelease(new HVIPLayer(), &HVIPLayer::init); }

bool HVIPLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HVIPLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    buildOffers();
}

// Does nothing while hidden, because showUI will read the current list anyway. The old menu goes
// first, or two menus would share the tag and overlap.
void HVIPLayer::rebuild() {
    if (!isShowUI()) return;
    if (eng::Node* old = getChildByTag(kOffersMenuTag)) old->removeFromParentAndCleanup(true);
    buildOffers();
}

void HVIPLayer::buildOffers() {
    CChargeService* charge = g_pGameApp ? g_pGameApp->getChargeService() : nullptr;
    eng::Array* offers = charge ? charge->getChargeInfoList() : nullptr;
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    float y = window.height - 120;
    // Without a service or list the menu is still added, just empty, so rebuild finds it by tag.
    if (offers) {
        for (eng::Ref* object : *offers) {
            auto* offer = dynamic_cast<ChargeInfo*>(object);
            if (!offer) continue;
            // A missing name leaves that part empty. Name N, price P and unit U read "N  P U";
            // without a unit the text ends at the price.
            std::string text = offer->getName() ? offer->getName()->getCString() : "";
            text += "  " + SNSGooglePayChannel::priceText(offer->m_money);
            if (offer->getUnit()) text += std::string(" ") + offer->getUnit()->getCString();
            eng::MenuItemFont* item =
                eng::MenuItemFont::create(text, [this](eng::Ref* sender) {
                    auto* node = dynamic_cast<eng::Node*>(sender);
                    if (node) onOffer(dynamic_cast<ChargeInfo*>(node->getUserObject()));
                });
            item->setUserObject(offer);
            item->setTag(offer->m_id);
            item->setPosition(window.width / 2, y);
            // Moves down just for offers that got a button, so skipped entries leave no gap: in a
            // window 640 high the rows sit at 520, 460, 400.
            y -= 60;
            menu->addChild(item);
        }
    }
    addChild(menu, 1, kOffersMenuTag);
}

void HVIPLayer::onOffer(ChargeInfo* offer) {
    // The button's cast gives null if its user object is not a ChargeInfo, so null is accepted
    // here.
    if (!offer || !g_pGameApp) return;
    if (ISiteService* site = g_pGameApp->getSiteService()) site->showCharge(offer);
}

void HVIPLayer::onFreeGold(const char* text) {
    if (!g_pGameApp) return;
    if (ISiteService* site = g_pGameApp->getSiteService()) site->onFreeGold(text);
}
