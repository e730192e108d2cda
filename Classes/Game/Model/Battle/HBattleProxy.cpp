#include "Game/Model/Battle/HBattleProxy.h"

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/View/Battle/IMapItem.h"
#include "engine/base/Array.h"

const char* const HBattleProxy::NAME = "HBattleProxy";

HBattleProxy::HBattleProxy() : mvc::Proxy(NAME) {}

HBattleProxy::~HBattleProxy() {
    setBattle(nullptr);
}

Battle* HBattleProxy::getBattle() const {
    return static_cast<Battle*>(getData());
}

void HBattleProxy::setBattle(Battle* battle) {
    Battle* old = getBattle();
    if (old == battle) return;
    if (battle) battle->retain();
    setData(battle);
    if (old) old->release();
}

Creature* HBattleProxy::findCreatureByLocationX(int x, int line) const {
    Battle* battle = getBattle();
    if (!battle || !battle->getcreatures()) return nullptr;
    for (eng::Ref* object : *battle->getcreatures()) {
        auto* creature = static_cast<Creature*>(object);
        IMapItem* item = creature->getMapItem();
        if (!item) continue;
        const eng::Point cell = item->getTilePos();
        if (static_cast<int>(cell.x) == x && static_cast<int>(cell.y) == line) return creature;
    }
    return nullptr;
}
