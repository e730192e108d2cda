#include "Game/View/Battle/MagicItem.h"

#include <cstring>

#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Model/Battle/MagicContext.h"
#include "engine/base/String.h"

MagicItem* MagicItem::create(int kind) {
    return eng::autoreleased(new MagicItem(kind));
}

MagicItem::~MagicItem() {
    eng::safeRelease(target_);
    eng::safeRelease(info_);
}

bool MagicItem::create(MagicContext* context) {
    if (!context) return false;
    eng::safeAssign(target_, context->getTarget());
    start_ = context->getStartPos();
    end_ = context->getEndPos();
    eng::safeAssign(info_, context->getMagicItemInfo());
    checkID_ = context->getCheckID();
    started_ = false;
    dead_ = false;
    return true;
}

int MagicItem::onCommand(int command, int kind, void* data) {
    if (!data) return 0;
    if (command == 0 && kind == 1) {
        lookName_ = static_cast<eng::String*>(data)->getCString();
    } else if (command == 1 && kind == 1) {
        std::uint16_t xy[2];
        std::memcpy(xy, data, sizeof xy);
        cell_ = eng::Point(xy[0], xy[1]);
    } else if (command == 1 && kind == 11) {
        layer_ = *static_cast<const int*>(data);
    }
    return 0;
}

void MagicItem::destroy() {
    dead_ = true;
    started_ = false;
    eng::safeRelease(target_);
}
