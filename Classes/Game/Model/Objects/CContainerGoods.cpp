/*
 * Describes one container entry that knows its goods only by UID. The thing is looked up again at
 * each use, so no pointer to it is held here and a missing one gives null or 0.
 */
#include "Game/Model/Objects/CContainerGoods.h"

#include "Game/Model/Objects/IGoods.h"
#include "Game/Model/Objects/ThingTable.h"

CContainerGoods* CContainerGoods::create() {
    return eng::initAndAutorelease(new CContainerGoods(), &CContainerGoods::init);
}

bool CContainerGoods::Create(unsigned int uid, bool locked, unsigned int value, unsigned int type) {
    m_uUID = uid;
    m_bLock = locked;
    m_uValue = value;
    m_uType = type;
    return GetGoods() != nullptr;
}

IGoods* CContainerGoods::GetGoods() const {
    IThing* thing = ThingTable::getInstance()->getThing(m_uUID);
    if (!thing || thing->getThingClass() != THING_CLASS_GOODS) return nullptr;
    return dynamic_cast<IGoods*>(thing);
}

unsigned int CContainerGoods::GetNumber() {
    // Type 2 takes its number from the stored value and needs no goods thing.
    if (m_uType == 2) return m_uValue;
    IGoods* goods = GetGoods();
    return goods ? goods->getNumber() : 0;
}

unsigned int CContainerGoods::GetGoodsID() {
    // 0 means not known yet, so a failed lookup is tried again on the next call.
    if (m_uGoodsID == 0) {
        if (IGoods* goods = GetGoods()) m_uGoodsID = goods->getGoodsID();
    }
    return m_uGoodsID;
}

eng::String* CContainerGoods::GetName() {
    IGoods* goods = GetGoods();
    return goods ? goods->getName() : nullptr;
}
