/*
 * Manages the reference to the figure's record: replaced through the setter, released with the
 * item.
 */
#include "Game/View/Battle/AnimateItem.h"

#include "Game/Config/Battle/AnimateItemInfo.h"

AnimateItem::~AnimateItem() {
    eng::safeRelease(info_);
}

int AnimateItem::onCommand(int command, int kind, void* data) {
    (void)command;
    (void)kind;
    (void)data;
    return 0;
}

void AnimateItem::setAnimateItemInfo(AnimateItemInfo* info) {
    eng::safeAssign(info_, info);
}
