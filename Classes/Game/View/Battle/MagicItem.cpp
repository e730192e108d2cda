#include "Game/View/Battle/MagicItem.h"

#include <cstring>

#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Model/Battle/MagicContext.h"
#include "Game/Config/Battle/MagicEffectInfo.h"
#include "Game/View/Battle/IItemManger.h"
#include "HIGameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {

constexpr int kDefaultLifeTicks = 120;
constexpr int kEndlessLifeTicks = 36000;

MagicEffectInfo* effectOf(MagicItemInfo* info, const char* name) {
    eng::Dictionary* effects = info ? info->getEffectDict() : nullptr;
    return effects ? dynamic_cast<MagicEffectInfo*>(effects->objectForKey(name)) : nullptr;
}

int ticksOf(int milliseconds) {
    return static_cast<int>(static_cast<double>(milliseconds) * 0.06);
}

}  // namespace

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

void MagicItem::start() {
    if (started_ || dead_) return;
    const char* name = kind_ == 1 ? "behit" : kind_ == 2 ? "explosion" : kind_ == 4 ? "bind" : "hold";
    MagicEffectInfo* effect = effectOf(info_, name);
    if (kind_ == 4) {
        if (!effect) return;
        const int life = ticksOf(effect->m_iLife);
        lifeTicks_ = life >= kEndlessLifeTicks ? -1 : life;
    } else {
        lifeTicks_ = effect ? ticksOf(effect->m_iLife) : kDefaultLifeTicks;
    }
    IItemManger* manager = g_pGameApp ? g_pGameApp->getItemMgr() : nullptr;
    endTick_ = lifeTicks_ < 0 ? -1 : (manager ? manager->getTimeTick() : 0) + lifeTicks_;
    started_ = true;
}

void MagicItem::onUpdate(int tick) {
    if (!started_ || dead_ || endTick_ < 0) return;
    if (tick >= endTick_) {
        started_ = false;
        dead_ = true;
    }
}
