/*
 * Ties an HP change to its creature, retaining the creature so that it stays valid while the
 * change waits.
 */
#include "Game/View/Battle/BloodItem.h"

#include "Game/View/Battle/CreatureItem.h"

BloodItem* BloodItem::create(CreatureItem* master, int hp, int hitType) {
    auto* blood = eng::autoreleased(new BloodItem());
    blood->setMasterItem(master);
    blood->hp_ = hp;
    blood->hitType_ = hitType;
    return blood;
}

BloodItem::~BloodItem() {
    eng::safeRelease(master_);
}

void BloodItem::setMasterItem(CreatureItem* master) {
    eng::safeAssign(master_, master);
}
