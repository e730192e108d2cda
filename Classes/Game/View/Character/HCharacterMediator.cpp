/*
 * Connects the hero's character sheet to the game model and the socket, in two directions.
 * Notifications enter through handleNotification, which shows or removes the sheet and, while it
 * is shown, turns container and hero property changes into calls on it. The sheet's delegate calls
 * go the other way and become container requests, socket messages or further notifications. Both
 * directions look up the bag and the equipment afresh through ids held in hero properties, so no
 * container pointer is kept between calls. The request methods leave the boxes alone; these are
 * refilled when a CONTAINERGOODS notification arrives.
 */
#include "Game/View/Character/HCharacterMediator.h"

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Goods/MedicamentInfo.h"
#include "Game/Model/Objects/CContainerGoodsItem.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Character/HUserGoodsView.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/scene/Director.h"
#include "facade/Notification.h"

namespace {

// Action tag of the delayed experience refresh on the sheet.
constexpr int kUpdateExpAction = 7310;

// The property's value is a container id, with 0 meaning none. The result is also null while there
// is no container manager, so callers have to test it.
IContainer* containerOfProp(int property) {
    CContainerMgr* manager = CContainerMgr::current();
    const int id = Hero::getInstance()->getPropNum(property);
    return manager && id != 0 ? manager->GetContainer(static_cast<unsigned int>(id)) : nullptr;
}

}  // namespace

// The handler table has to be filled before OnUsingMedica looks up a process id in it.
HCharacterMediator::HCharacterMediator(HCharacterLayer* layer) : HBaseMediator(NAME, layer) { users_.initalize(); }

IContainer* HCharacterMediator::bag() { return containerOfProp(104); }

IContainer* HCharacterMediator::equipment() { return containerOfProp(103); }

// A name must stand both here and in handleNotification: without an entry here its branch there is
// not reached.
std::vector<std::string> HCharacterMediator::listNotificationInterests() {
    return {"ShowHCharacterLayer_E", "RemoveHCharacterLayer_E", "CONTAINERGOODS",   "CHANGE_SHOW_RES",
            "THING_PROP_CHANGE",     "UPDATE_PACKAGE_SIZE",     "ChangeNameMessage", "ChangeSexMessage",
            "RECV_USER_GOODS"};
}

// The body is an untyped pointer whose real type depends on the name. Branches that cast to
// eng::Ref first can then reject a wrong class with dynamic_cast, but they still need the sender
// to have passed a Ref.
void HCharacterMediator::handleNotification(mvc::Notification* notification) {
    HCharacterLayer* sheet = layer();
    if (!sheet || !notification) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    if (name == "ShowHCharacterLayer_E") {
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        // The sheet starts off screen to the right and slides in: with a window 1000 wide it goes
        // from x = 1200 to 0 in 0.2 seconds. The position is set before the action because MoveTo
        // starts from where the node stands.
        sheet->setEnterPos(eng::Point(1.2f * win.width, 0.0f));
        sheet->setEnterTime(0.2f);
        sheet->setPosition(sheet->getEnterPos());
        sheet->runAction(eng::MoveTo::create(0.2f, eng::Point(0.0f, 0.0f)));
        sheet->setVisible(true);
        sheet->showUI();
        return;
    }
    if (name == "RemoveHCharacterLayer_E") {
        // Whoever removes the sheet, the containers it opened are closed with it.
        if (sheet->isShowUI()) closeContainers();
        sheet->removeUI();
        return;
    }
    // Showing and removing are handled above because they must work in either state; the updates
    // below are dropped while the sheet is hidden.
    if (!sheet->isShowUI()) return;
    if (name == "CONTAINERGOODS") {
        onContainerGoods(body, notification->getType());
    } else if (name == "CHANGE_SHOW_RES") {
        // Another actor's change is filtered out inside this call, yet the refresh after it runs
        // for any actor.
        ShowHeroWithActor(dynamic_cast<Actor*>(static_cast<eng::Ref*>(body)));
        sheet->OnUpdateUI();
    } else if (name == "THING_PROP_CHANGE") {
        onHeroProp(body);
    } else if (name == "UPDATE_PACKAGE_SIZE") {
        if (auto* size = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)))
            sheet->onUpdateItemBoxCount(size->getValue());
    } else if (name == "ChangeNameMessage") {
        if (auto* goods = dynamic_cast<IContainerGoods*>(static_cast<eng::Ref*>(body))) sheet->onChangeNameUI(goods);
    } else if (name == "ChangeSexMessage") {
        if (auto* goods = dynamic_cast<IContainerGoods*>(static_cast<eng::Ref*>(body))) sheet->onChangeSexUI(goods);
    } else if (name == "RECV_USER_GOODS") {
        sheet->onRecGoodsForUserGoods(dynamic_cast<eng::Array*>(static_cast<eng::Ref*>(body)));
    }
}

// The body is cast without a type check, so senders of CONTAINERGOODS must pass a
// ContainerGoodsMsg. Messages for containers other than the hero's bag and equipment are ignored.
void HCharacterMediator::onContainerGoods(void* body, const std::string& type) {
    auto* msg = static_cast<ContainerGoodsMsg*>(body);
    if (!msg) return;
    HCharacterLayer* sheet = layer();
    const unsigned int bagId = static_cast<unsigned int>(Hero::getInstance()->getPropNum(104));
    const unsigned int equipId = static_cast<unsigned int>(Hero::getInstance()->getPropNum(103));
    CItemViewBox* box = nullptr;
    if (msg->containerID == bagId) {
        box = sheet->GetBoxByPackageIndex(msg->location);
    } else if (msg->containerID == equipId) {
        box = sheet->GetBoxByEquipIndex(msg->location);
    } else {
        return;
    }
    // No box for the location means nothing to draw. A TYPE_ADD without goods leaves the box's
    // content as it was, while TYPE_REMOVE empties it whatever the message carries.
    if (box) {
        if (type == "TYPE_REMOVE") {
            box->SetItem(nullptr);
        } else if (type != "TYPE_ADD" || msg->goods) {
            fillBox(box, msg->goods);
        }
        sheet->onBoxChanged(box);
    }
    // Stands outside the box test, so a bag change counts even when its location has no cell on
    // the sheet.
    if (msg->containerID == bagId) sheet->onPackageChanged();
}

// The goods become the item's context, which the expiry check reads back from the box; SetItem
// therefore has to come first.
void HCharacterMediator::fillBox(CItemViewBox* box, IContainerGoods* goods) {
    CContainerGoodsItem* item = CContainerGoodsItem::creat();
    if (item) item->SetContext(goods);
    box->SetItem(item);
    CheckEquipmentExpire(box);
}

void HCharacterMediator::CheckEquipmentExpire(CItemViewBox* box) {
    Item* item = box ? box->GetItem() : nullptr;
    auto* goods = item ? dynamic_cast<IContainerGoods*>(item->GetContext()) : nullptr;
    if (!goods) return;
    // Expiry is asked of the equipment found by UID, not of the container entry. Goods that are
    // not equipment give null here and get no icon.
    IEquipment* live = GetEquipmentWithGoodsUID(static_cast<int>(goods->GetUID()));
    if (live && live->isExpire()) box->AddExpireEquipIcon();
}

void HCharacterMediator::ShowHeroWithActor(Actor* actor) {
    if (actor && actor == static_cast<Actor*>(Hero::getInstance())) layer()->ShowWithActor(actor);
}

void HCharacterMediator::onHeroProp(void* body) {
    auto* change = static_cast<ThingPropChangeVO*>(body);
    if (!change || change->thing != static_cast<IThing*>(Hero::getInstance())) return;
    HCharacterLayer* sheet = layer();
    // The three currencies share one call in which -1 skips a label: property 84 with value 500
    // becomes UpdateGold(-1, 500, -1) and changes only the silver.
    switch (change->propId) {
        case 1: sheet->onUpdateName(); return;
        case 32: sheet->ShowWithActor(Hero::getInstance()); return;
        case 62: sheet->UpdateGold(change->value, -1, -1); return;
        case 83: {
            // Restarts the delay on each change, so a burst causes one refresh: changes at 0, 0.05
            // and 0.08 seconds update the bar once, at about 0.18. The tag set below is what lets
            // this line find the waiting action.
            sheet->stopActionByTag(kUpdateExpAction);
            eng::Action* later = eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([sheet] {
                                                           if (sheet->isShowUI()) sheet->UpdateExp();
                                                       }),
                                                       nullptr);
            later->setTag(kUpdateExpAction);
            sheet->runAction(later);
            return;
        }
        case 84: sheet->UpdateGold(-1, change->value, -1); return;
        case 99: sheet->UpdateGold(-1, -1, change->value); return;
        default: return;
    }
}

// ---- Delegate operations ----

IEquipment* HCharacterMediator::GetEquipmentWithGoodsUID(int uid) {
    // The cast back to unsigned restores large UIDs: 4000000000 arrives as -294967296 and becomes
    // 4000000000 again. An unknown UID or a thing that is not equipment gives null.
    return dynamic_cast<IEquipment*>(smithy::liveThing(static_cast<unsigned int>(uid)));
}

void HCharacterMediator::closeContainers() {
    CContainerMgr* manager = CContainerMgr::current();
    if (!manager) return;
    if (IContainer* container = bag()) manager->requestClose(container->GetID());
    if (IContainer* container = equipment()) manager->requestClose(container->GetID());
}

// The notification comes back to handleNotification, which takes the sheet down.
void HCharacterMediator::onExit() {
    closeContainers();
    sendNotification("RemoveHCharacterLayer_E", nullptr, "");
}

// A container that is already open is closed before it is requested again. The hero is shown even
// when no container could be requested.
void HCharacterMediator::onOpenEquip() {
    CContainerMgr* manager = CContainerMgr::current();
    IContainer* container = equipment();
    if (manager && container) {
        if (container->GetOpen()) manager->requestClose(container->GetID());
        manager->requestOpen(container->GetID());
    }
    ShowHeroWithActor(Hero::getInstance());
}

void HCharacterMediator::onOpenPackage() {
    CContainerMgr* manager = CContainerMgr::current();
    IContainer* container = bag();
    if (!manager || !container) return;
    if (container->GetOpen()) manager->requestClose(container->GetID());
    manager->requestOpen(container->GetID());
}

void HCharacterMediator::OnTrimPackage() {
    IContainer* container = bag();
    HSocketProxy* proxy = smithy::socketProxy();
    // Nothing is sent unless the bag is open and a connection exists. The caller isn't told; the
    // sheet then gets its trim button back through its own timeout.
    if (container && container->GetOpen() && proxy) proxy->PackUp(container->GetID());
}

void HCharacterMediator::AddPackageGoods(IContainerGoods* goods, int location, int count) {
    IContainer* container = bag();
    HSocketProxy* proxy = smithy::socketProxy();
    if (container && container->GetOpen() && proxy) proxy->AddGoods(container->GetID(), goods, location, count);
}

void HCharacterMediator::AddEquipGoods(IContainerGoods* goods, int location, int count) {
    IContainer* container = equipment();
    HSocketProxy* proxy = smithy::socketProxy();
    if (container && container->GetOpen() && proxy) proxy->AddGoods(container->GetID(), goods, location, count);
    // Plays even when no request was sent, so it does not confirm that the item was equipped.
    HSoundHelper::playSoundEffect(1);
}

void HCharacterMediator::OnTradeSaleWithGoodsUID(unsigned int uid) {
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->SendTradeSaleMsgWithID(uid);
}

void HCharacterMediator::OnEquipExtend(IContainerGoods* goods, int option) {
    HSocketProxy* proxy = smithy::socketProxy();
    if (goods && proxy) proxy->sendEquipXuFei(goods->GetUID(), option);
}

void HCharacterMediator::OnChangeJob() { sendNotification("ShowHChangeJobLayer_E", nullptr, ""); }

void HCharacterMediator::onUnLockPackageSize() {
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->SendunLockPackageSize();
}

// Tries three routes in order: a handler registered for the process id, the count view for a
// stack, then direct use of one piece. Goods that aren't of type 2, or have no medicament record
// with a positive process id, are ignored.
void HCharacterMediator::OnUsingMedica(IContainerGoods* goods) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!goods || !centre) return;
    GoodsInfo* record = centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID()));
    MedicamentInfo* info = centre->getMedicamentByID(static_cast<int>(goods->GetGoodsID()));
    if (!record || record->GetType() != 2 || !info || info->m_iProcessID <= 0) return;
    if (IMedicineUser* user = users_.getMedicineUser(info->m_iProcessID)) {
        user->userGoods(goods);
        return;
    }
    // A stack of 5 with batch use opens the view with a maximum of 5. A single piece, process id 3
    // or a record without batch use falls through and uses one.
    if (goods->GetNumber() > 1 && info->m_iProcessID != 3 && info->m_iBatchUsing == 1) {
        HUserGoodsView* view = HUserGoodsView::create();
        if (!view) return;
        view->setUserGoods(goods);
        view->setMaxCount(static_cast<int>(goods->GetNumber()));
        layer()->addChild(view, 100);
        view->showUI();
        return;
    }
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->sendUserGoods(goods->GetUID(), 1);
}
