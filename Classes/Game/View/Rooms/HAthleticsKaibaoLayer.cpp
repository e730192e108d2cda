/*
 * Shows the result of opening an arena pack, with the remaining count and a button to open
 * another. After showUI has built the frame, initWithID picks the pack, and one of the two
 * create...Info methods draws the lower row from the hero's bag. The button carries the bag
 * entry's UID as its tag, and onOncemore sends that UID to the server. The pack id chosen by
 * initWithID is shared state: both info methods look up the pack's item with it.
 */
#include "Game/View/Rooms/HAthleticsKaibaoLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/MedicamentInfo.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Model/Objects/CContainerGoods.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

ConfigDataCenter* centre() { return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr; }

}  // namespace

void HAthleticsKaibaoLayer::showUI() {
    if (isShowUI()) return;
    // Calls HBaseLayer's version directly, so an opening step of HPackDealLayer would not run from
    // here.
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    // Starts with an empty card list; removeUI sets it back to null.
    setCardList(eng::Array::create());
    if (eng::Sprite* background = eng::Sprite::create("Shop_shangchengdi_2.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HAthleticsKaibaoLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        // Puts the button flush in the top right corner: with a window 960 wide and a button 60
        // wide, its centre is at x = 930.
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close);
        addChild(menu, 10);
    }
}

void HAthleticsKaibaoLayer::removeUI() {
    if (!isShowUI()) return;
    clear();
    HBaseLayer::removeUI();
    // Forgetting the pack lets initWithID accept the same id again after the layer is reopened;
    // otherwise it would return early as a repeat.
    currentPackId_ = kPackNoPack;
    setCardList(nullptr);
    setModeDialog(false);
}

void HAthleticsKaibaoLayer::initWithID(int packId) {
    if (packId == currentPackId_) return;
    currentPackId_ = packId;
    KaibaoInfo* pack = centre() ? centre()->GetKaibaoInfoByID(packId) : nullptr;
    if (!pack) return;
    setPackPicture(pack->getPic() ? pack->getPic()->getCString() : nullptr, -1.0f);
}

// Both outputs are zeroed first, so each early return leaves a count of 0 and a UID of 0, which
// itemsLeft shows as a disabled button.
void HAthleticsKaibaoLayer::packItem(int* count, unsigned int* uid) const {
    *count = 0;
    *uid = 0;
    MedicamentInfo* item = centre() ? centre()->GetGoodsInfoByBaoID(currentPackId_) : nullptr;
    if (!item || !Hero::hasInstance()) return;
    auto* bag = dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET));
    IContainerGoods* entry = bag ? bag->GetContainerGoodsInfoByGoodsId(static_cast<unsigned int>(item->GetID())) : nullptr;
    if (!entry) return;
    *count = static_cast<int>(entry->GetNumber());
    *uid = entry->GetUID();
}

void HAthleticsKaibaoLayer::itemsLeft(const char* text, int count, unsigned int uid) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    char line[160];
    std::snprintf(line, sizeof line, "%s:%d", text ? text : "", count);
    // The count label is kept and only gets new text, whereas the button below is rebuilt because
    // its tag and enabled state depend on the current bag entry.
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kAthleticsLeftLabelTag))) {
        label->setString(line);
    } else {
        HCommonFun::addLabelInNodeW(this, 3, kAthleticsLeftLabelTag, eng::Point(0.5f * window.width, 0.2f * window.height),
                                    line, "Arial", 22.0f, 0.0f, eng::Color3B(255, 255, 205));
    }
    if (eng::Node* old = getChildByTag(kAthleticsMenuTag)) old->removeFromParentAndCleanup(true);
    eng::MenuItemSprite* again = HCommonFun::getScaleMenuItemSprite(
        "AC_jingjisaijiXu.png", nullptr, nullptr, this, menu_selector(HAthleticsKaibaoLayer::onOncemore), true);
    if (!again) return;
    // The tag carries the UID to onOncemore, which casts it back to unsigned. A tag set for any
    // other purpose would be sent to the server as a UID.
    again->setTag(static_cast<int>(uid));
    again->setPosition(eng::Point(0.75f * window.width, 0.15f * window.height));
    again->setEnabled(count > 0);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    menu->addChild(again);
    addChild(menu, 4, kAthleticsMenuTag);
}

void HAthleticsKaibaoLayer::createJingJiaInfo() {
    int count = 0;
    unsigned int uid = 0;
    packItem(&count, &uid);
    itemsLeft(HLocalizedStringGetter::getStringByKey("LeftTime"), count, uid);
}

// Works from the goods object inside the bag entry, because the number of uses lives there and not
// in the config record. Without such an entry the row shows 0 remaining and price 0, and the
// button stays disabled.
void HAthleticsKaibaoLayer::createSaiJiBaoInfo() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    MedicamentInfo* record = centre() ? centre()->GetGoodsInfoByBaoID(currentPackId_) : nullptr;
    auto* bag = Hero::hasInstance() ? dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET)) : nullptr;
    auto* entry = record && bag ? dynamic_cast<CContainerGoods*>(
                                      bag->GetContainerGoodsInfoByGoodsId(static_cast<unsigned int>(record->GetID())))
                                : nullptr;
    auto* goods = entry ? dynamic_cast<CMedicament*>(entry->GetGoods()) : nullptr;
    int remaining = 0;
    int price = 0;
    // goods can be set only when record was found, so record is not checked again here.
    if (goods) {
        const int uses = static_cast<int>(goods->getUseNub());
        remaining = record->m_iUseTime - uses;
        // The price column moves with the uses and stops at the last one: 0 uses give index 2 and
        // getParam(3), 7 uses give index 9 and getParam(10), and 8 or more stay at getParam(10).
        const int index = uses + 2 > 9 ? 9 : uses + 2;
        price = record->getParam(index + 1);
    }
    std::string text = HLocalizedStringGetter::getStringByKey("LeftTime");
    if (StringResInfo* resource = centre() ? centre()->getStringResInfoOf(90204) : nullptr)
        if (resource->getContentDes()) text = resource->getContentDes()->str();
    const std::string count = std::to_string(remaining);
    // Replaces each "{remain}", which is 8 characters long, and resumes the search behind the
    // inserted number so that the new text is not scanned again.
    for (std::size_t at = text.find("{remain}"); at != std::string::npos; at = text.find("{remain}", at + count.size()))
        text.replace(at, 8, count);
    // Clears the price label (97), gold icon (98), text label (99) and button menu before they are
    // drawn anew, so repeated calls do not stack nodes.
    for (int tag : {97, 98, 99, kAthleticsMenuTag})
        if (eng::Node* old = getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    eng::LabelTTF* label = HCommonFun::addLabelInNodeW(this, 3, 99, eng::Point(0.5f * window.width, 0.2f * window.height),
                                                       text.c_str(), "Arial", 22.0f, 0.0f, eng::Color3B(255, 255, 205));
    // The icon and price follow the right edge of the centred text, so they move with its length;
    // without a label they start from the middle of the window.
    const float right = label ? label->getPositionX() + label->getContentSize().width / 2.0f : 0.5f * window.width;
    float x = right + 20.0f;
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        gold->setPosition(eng::Point(x + gold->getContentSize().width / 2.0f, 0.2f * window.height));
        addChild(gold, 2, 98);
        x += gold->getContentSize().width;
    }
    HCommonFun::addLabelInNodeW(this, 3, 97, eng::Point(x + 10.0f, 0.2f * window.height), std::to_string(price).c_str(),
                                "Arial", 20.0f, 0.0f, eng::Color3B(255, 255, 155), eng::TextHAlignment::Left);
    eng::MenuItemSprite* again = HCommonFun::getScaleMenuItemSprite(
        "AC_jingjisaijiXu.png", nullptr, nullptr, this, menu_selector(HAthleticsKaibaoLayer::onOncemore), true);
    if (!again) return;
    again->setTag(entry ? static_cast<int>(entry->GetUID()) : 0);
    again->setPosition(eng::Point(0.75f * window.width, 0.15f * window.height));
    const int held = Hero::hasInstance() ? Hero::getInstance()->getPropNum(62) : 0;
    // Three conditions must hold: the item is in the bag, the hero holds at least the price, and
    // opens remain.
    again->setEnabled(goods && held >= price && remaining != 0);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    menu->addChild(again);
    addChild(menu, 4, kAthleticsMenuTag);
}

void HAthleticsKaibaoLayer::onOncemore(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    // Asks the server to use one piece of the item; the row is not changed here, so the
    // create...Info methods have to run again to show the new count.
    if (item && socket) socket->sendUserGoods(static_cast<unsigned int>(item->getTag()), 1);
}

void HAthleticsKaibaoLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    removeUI();
    // Comes after removeUI because dropping out of the parent may destroy this layer; the static
    // sound call that follows touches no member.
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(28);
}
