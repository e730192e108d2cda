/*
 * Turns configuration records into the port's island list and passes messages between the port
 * layer, the facade and the socket proxy. Notifications come in through handleNotification, which
 * shows, updates or closes the layer; the layer's delegate calls go out as server requests or as
 * further notifications. The running expedition is kept here as an island, a minute count and the
 * moment that count arrived, so it outlives the layer being closed and is handed over again at the
 * next showing.
 */
#include "Game/View/Hall/HPortMediator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Game/Config/Castle/ChuZhengMaTouInfo.h"
#include "Game/Config/Castle/IslandParamInfo.h"
#include "Game/Config/Castle/JostIslandInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Looked up at each use instead of being cached. The result is null when no such proxy is
// registered or it has another type, so callers have to check it.
HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

HCardPartProxy* cards() {
    return dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

bool oneOf(const std::string& picture, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (picture == name) return true;
    return false;
}

}  // namespace

// Makes a fresh list on each call. Without configuration the list is empty, not null, so callers
// can use it unchecked.
eng::Array* HPortMediator::buildIslandInfos() {
    eng::Array* infos = eng::Array::create();
    ConfigDataCenter* data = ConfigDataCenter::current();
    eng::Array* records = data ? data->GetAllIslandInfo() : nullptr;
    if (!records) return infos;
    Hero* hero = Hero::getInstance();
    for (std::size_t i = 0; i < records->count(); ++i) {
        auto* record = dynamic_cast<ChuZhengMaTouInfo*>(records->objectAtIndex(i));
        if (!record) continue;
        JostIslandInfo* info = JostIslandInfo::create();
        info->islandId = record->m_islandID;
        info->setName(record->getIslandName());
        info->setPic(record->getIslandPic());
        info->type = record->m_type;
        info->maxHours = record->m_maxHours;
        if (record->getIslandDesID()) info->setDes(data->GetDes(std::atoi(record->getIslandDesID()->getCString())));
        const std::string picture = record->getIslandPic() ? record->getIslandPic()->str() : "";
        if (oneOf(picture, {"cangjingzhihu", "xuanfushengshan", "diyuzhimen", "huangjinzhicheng", "mifahuanjing"})) {
            // The property counts one below the level it is compared with: for a needed level of
            // 10, a value of 8 gives 9 and stays locked, while 9 gives 10 and opens. Widening
            // first keeps the addition from overflowing an int.
            info->locked = static_cast<long long>(hero->getPropNum(33)) + 1 < record->m_needLevel;
            if (info->locked) info->needLevel = record->m_needLevel;
        } else if (oneOf(picture, {"czgkdt", "longzhimudi", "shuishangdushi"})) {
            // Compared without the extra one, so a needed level of 3 opens at exactly 3. Pictures
            // in neither list skip both checks.
            info->locked = hero->getPropNum(97) < record->m_needMatouLevel;
            if (info->locked) info->needPortLevel = record->m_needMatouLevel;
        }
        eng::Array* params = record->getParams();
        int values[3] = {0, 0, 0};
        int stars[3] = {0, 0, 0};
        info->normal = true;
        // Parameters count by position: the first three fill the slots, and one that is missing or
        // of another type leaves its slot at 0. The search for the converting mark still runs over
        // the whole list.
        for (std::size_t p = 0; params && p < params->count(); ++p) {
            auto* param = dynamic_cast<IslandParamInfo*>(params->objectAtIndex(p));
            if (!param) continue;
            if (param->getName() && param->getName()->str() == "convertype") info->normal = false;
            if (p < 3) {
                values[p] = param->m_value;
                stars[p] = param->m_star;
            }
        }
        if (info->normal) {
            std::memcpy(info->stars, stars, sizeof stars);
        } else {
            // On a converting island the same three positions mean kind, largest amount and rate,
            // so their order in the configuration matters. The stars are left unset here.
            info->convertKind = values[0];
            info->maxAmount = values[1];
            info->ratePercent = values[2];
        }
        infos->addObject(info);
    }
    return infos;
}

std::vector<std::string> HPortMediator::listNotificationInterests() {
    return {"ShowHPortLayer_E",          "RemoveHPortLayer_E",      "MATOU_OPERATE",
            "MATOU_OPERATE_TYPE_START", "MATOU_OPERATE_TYPE_END", "DECK_REAL_UPDATE", "LOGOUT_CLEARDATA"};
}

int HPortMediator::getMinutes() const {
    if (island_ <= 0) return 0;
    const auto since = std::chrono::steady_clock::now() - since_;
    // Only whole minutes count: a figure of 30 that arrived 119 seconds ago gives 31. The sum is
    // made in 64 bits and capped before it is narrowed to int.
    const long long minutes =
        static_cast<long long>(minutes_) + std::chrono::duration_cast<std::chrono::minutes>(since).count();
    return static_cast<int>(std::min<long long>(minutes, std::numeric_limits<int>::max()));
}

void HPortMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HPortLayer*>(getViewComponent());
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    if (name == "ShowHPortLayer_E") {
        if (layer->isShowUI()) return;
        // Rebuilt at each showing, so the locks follow the hero's present levels. List and
        // selection are set before showUI.
        layer->setIslandInfoList(buildIslandInfos());
        layer->setSelectedIslandID(island_);
        layer->showUI();
        updateDeckWithShowPoint(false);
        layer->startExpeditionOfIsland(island_, getMinutes());
    } else if (name == "RemoveHPortLayer_E") {
        layer->removeUI();
    } else if (name == "MATOU_OPERATE") {
        const std::string& type = notification->getType();
        if (type == "MATOU_OPERATE_TYPE_START") {
            auto* values = static_cast<ArrayVO*>(notification->getBody());
            if (!values) return;
            // Stored even while the port is closed; the next showing then resumes from these
            // values through getMinutes.
            island_ = values->getInt(0);
            minutes_ = values->getInt(1);
            since_ = std::chrono::steady_clock::now();
            if (layer->isShowUI()) layer->startExpeditionOfIsland(island_, minutes_);
        } else if (type == "MATOU_OPERATE_TYPE_END") {
            auto* record = static_cast<MatouEndVO*>(notification->getBody());
            if (record && layer->isShowUI()) {
                // A value of 10 leads to the results, 9 to the plain ending.
                if (record->values[4] > 9) layer->endExpedition(*record);
                else layer->endExpeditionWithNoResult();
            }
            // Cleared whether or not the port is open or a record came, or the next showing would
            // resume a finished expedition.
            island_ = 0;
            minutes_ = 0;
        }
    } else if (name == "DECK_REAL_UPDATE") {
        if (layer->isShowUI()) updateDeckWithShowPoint(true);
    } else if (name == "LOGOUT_CLEARDATA") {
        // The expedition belongs to the account that logged out.
        island_ = 0;
        minutes_ = 0;
        layer->removeUI();
    }
}

// Goes round through the facade and comes back to handleNotification, which removes the layer. The
// expedition fields stay as they are.
void HPortMediator::onExit() { sendNotification("RemoveHPortLayer_E"); }

void HPortMediator::showDeckManager() {
    HCardPartProxy* proxy = cards();
    sendNotification("DECK_GET_DECKITEMS", proxy ? proxy->getDecks() : nullptr);
}

void HPortMediator::expeditionStartWithIsland(int island, int amount) {
    // Only sends the request. The island and its clock are set when MATOU_OPERATE arrives, so a
    // refused start leaves nothing to undo here.
    if (HSocketProxy* proxy = socket()) proxy->requestMatouStart(island, amount);
}

void HPortMediator::expeditionEnd() {
    if (HSocketProxy* proxy = socket()) proxy->requestMatouEnd();
}

void HPortMediator::updateDeckWithShowPoint(bool flag) {
    HCardPartProxy* proxy = cards();
    Deck* deck = proxy ? proxy->getDeck(proxy->getDefaultID()) : nullptr;
    auto* layer = static_cast<HPortLayer*>(getViewComponent());
    // A deck without a name is shown with an empty one; with no default deck the label is left as
    // it was.
    if (deck && layer) layer->updateDeckName(deck->getName() ? deck->getName()->str() : "", deck->getPower(), flag);
}
