/*
 * Builds one character's proxies from a single ordered table of factories and files them in the
 * facade under the names they report. Two passes walk that table: one replaces whatever is
 * registered, the other only fills gaps. Both must construct a proxy before asking the facade
 * anything, because the name is read from the instance.
 */
#include "Game/Model/Objects/PerCharacterProxies.h"

#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Hall/HSceneProxy.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HFiveStarConTestProxy.h"
#include "Game/Model/Rooms/HWorldBossProxy.h"
#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/Model/Shell/HLoginUserProxy.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/HMailProxy.h"
#include "Net/HMessageQueueProxy.h"
#include "facade/Facade.h"

namespace PerCharacterProxies {

namespace {

// Gives each proxy type a plain function whose address fits the Factory pointer type.
template <typename T>
mvc::Proxy* make() {
    return new T();
}

}  // namespace

const std::vector<Factory>& factories() {
    static const std::vector<Factory> all = {
        make<HSceneProxy>,      make<HLoginUserProxy>,       make<HMapProxy>,       make<HCardPartProxy>,
        make<HMessageQueueProxy>, make<HTaskPartProxy>,      make<HFriendsProxy>,   make<HTimedActivityProxy>,
        make<HMailProxy>,       make<HChatProxy>,            make<GuildProxy>,      make<HBattleProxy>,
        make<SkillViewProxy>,   make<JingjisaiProxy>,        make<HFiveStarConTestProxy>, make<HActivityProxy>,
        make<HWorldBossProxy>,
    };
    return all;
}

// The old proxy is taken out before the fresh one goes in, since both use the same name. While
// retire runs, entries later in the table have not been replaced yet.
void registerFresh(mvc::Facade* facade, const std::function<void(mvc::Proxy* old)>& retire) {
    for (Factory factory : factories()) {
        mvc::Proxy* fresh = factory();
        mvc::Proxy* old = facade->removeProxy(fresh->getProxyName());
        if (old) {
            if (retire) retire(old);
            else delete old;
        }
        facade->registerProxy(fresh);
    }
}

void registerMissing(mvc::Facade* facade) {
    for (Factory factory : factories()) {
        mvc::Proxy* fresh = factory();
        if (facade->hasProxy(fresh->getProxyName())) {
            // This instance was needed only for its name; the registered proxy stays, with its
            // state.
            delete fresh;
        } else {
            facade->registerProxy(fresh);
        }
    }
}

}  // namespace PerCharacterProxies
