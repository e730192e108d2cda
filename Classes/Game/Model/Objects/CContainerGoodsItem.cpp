/*
 * Adapts a container entry, together with a dictionary of images, to the item interface. The
 * context and the entry are the same object, and both ways of setting it end in setGoods.
 */
#include "Game/Model/Objects/CContainerGoodsItem.h"

#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Dictionary.h"

CContainerGoodsItem* CContainerGoodsItem::creat() {
    return eng::initAndAutorelease(new CContainerGoodsItem(), &CContainerGoodsItem::init);
}

bool CContainerGoodsItem::init() {
    // Gives each item made by creat its own image dictionary from the start.
    setImgsDict(eng::Dictionary::create());
    return true;
}

CContainerGoodsItem::~CContainerGoodsItem() {
    eng::safeRelease(m_pGoods);
    eng::safeRelease(m_pImgs);
}

eng::Ref* CContainerGoodsItem::GetContext() {
    return m_pGoods;
}

void CContainerGoodsItem::SetContext(eng::Ref* context) {
    // The cast yields null for an object of another type, which setGoods then stores as no entry.
    setGoods(dynamic_cast<IContainerGoods*>(context));
}

int CContainerGoodsItem::GetRightNumber() {
    return m_pGoods ? static_cast<int>(m_pGoods->GetNumber()) : 0;
}

void CContainerGoodsItem::setGoods(IContainerGoods* goods) {
    eng::safeAssign(m_pGoods, goods);
}

void CContainerGoodsItem::setImgsDict(eng::Dictionary* imgs) {
    eng::safeAssign(m_pImgs, imgs);
}
