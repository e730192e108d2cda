/*
 * Keeps the reference counts of the three objects a context points to: the setters swap them
 * through safeAssign, and the destructor releases those still held.
 */
#include "Game/Model/Battle/MagicContext.h"

#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/View/Battle/IMapItem.h"

MagicContext::~MagicContext() {
    eng::safeRelease(master_);
    eng::safeRelease(target_);
    eng::safeRelease(info_);
}

void MagicContext::setMaster(IMapItem* master) {
    eng::safeAssign(master_, master);
}

void MagicContext::setTarget(IMapItem* target) {
    eng::safeAssign(target_, target);
}

void MagicContext::setMagicItemInfo(MagicItemInfo* info) {
    eng::safeAssign(info_, info);
}
