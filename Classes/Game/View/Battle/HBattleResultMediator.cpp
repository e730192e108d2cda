/*
 * Turns battle notifications into calls on the result screen and sends the player's choices back
 * over the socket. createForBattle clears any earlier result, then puts a hidden screen on the
 * root node and registers the mediator that matches the join type. BATTLE_RESULT stores the
 * outcome in won_, which getResult later combines with the BATTLE_PRIZE record into the dictionary
 * the screen draws. BATTLE_OUT ends the cycle by removing the screen and deleting the mediator
 * itself.
 */
#include "Game/View/Battle/HBattleResultMediator.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Game/Config/Battle/RobotInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/BattleFanPaiVO.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/ReputationVO.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/ThingTable.h"
#include "engine/base/String.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// The highest index read from a prize record is 22 (11 + 11 in getResult), so a record of this
// length covers the reads.
constexpr int kPrizeValues = 24;

// The order is the record's own: getResult stores value i under key i, so an inserted or moved key
// would shift the ones after it.
const char* const kPrizeKeys[11] = {"iExp",       "iMoney",     "iCardID",     "iCardNum",
                                    "iScore",     "iPrizeRate", "iScoreRate",  "iMatchNum",
                                    "iCreditType", "iCreditValue", "iOcccreditValue"};

HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

// A body of integers, from an ArrayVO or an engine array; null for anything else.
ArrayVO* valuesOf(void* body) { return static_cast<ArrayVO*>(static_cast<eng::Ref*>(body)); }

// The body has to have been sent as an eng::Ref pointer, because the void pointer is turned back
// into that type before the checked cast. The log shows -1 when there is no body or it is not an
// ArrayVO.
bool hasValues(void* body, int count, const char* name) {
    auto* values = body ? dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(body)) : nullptr;
    if (values && values->count() >= count) return true;
    eng::log("HBattleResultMediator: %s needs %d values, got %d", name, count, values ? values->count() : -1);
    return false;
}

// Progress within the hero's level of the reputation and the size of that level; both 0 at the top level.
void levelProgress(int level, int points, int& progress, int& size) {
    progress = 0;
    size = 0;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return;
    ReputationInfo* next = centre->getReputationInfoByLevel(level + 1);
    // No row for the next level means the top level, and both results stay 0.
    if (!next) return;
    ReputationInfo* current = centre->getReputationInfoByLevel(level);
    progress = current ? points - current->m_iNeedCredit : points;
    size = current ? next->m_iNeedCredit - current->m_iNeedCredit : next->m_iNeedCredit;
}

void addReputation(eng::Dictionary* result, const char* key, int type, int nameIndex, int gained, int credit) {
    CDataCenter* data = CDataCenter::GetInstance();
    const int level = data ? data->GetHeroCreditInfo(type, 2) : 0;
    const int points = data ? data->GetHeroCreditInfo(type, 1) : 0;
    int progress = 0;
    int size = 0;
    levelProgress(level, points, progress, size);
    // A bar needs some gain or credit as well as progress within the level. At the top level the
    // progress is 0, so no entry is made.
    if ((gained <= 0 && credit <= 0) || progress <= 0) return;
    ReputationVO* entry = ReputationVO::create();
    entry->type = type;
    entry->gained = gained;
    entry->level = level;
    entry->credit = credit;
    entry->progress = progress;
    entry->size = size;
    entry->nameIndex = nameIndex;
    result->setObject(entry, key);
}

}  // namespace

HBattleResultMediator::HBattleResultMediator(HBattleResultLayer* layer) : HBaseMediator(NAME, layer) {}

void HBattleResultMediator::removeEarlierResult() {
    if (eng::Node* root = HBaseLayer::getRootNode()) {
        // The screens are collected first, because removing a child while walking the root's
        // children would change the array under the loop.
        std::vector<HBattleResultLayer*> earlier;
        if (eng::Array* children = root->getChildren())
            for (eng::Ref* object : *children)
                if (auto* screen = dynamic_cast<HBattleResultLayer*>(object)) earlier.push_back(screen);
        for (HBattleResultLayer* screen : earlier) {
            // The extra reference keeps the screen alive until both calls are done, even if the
            // first already takes it off its parent.
            screen->retain();
            screen->removeUI();
            screen->removeFromParentAndCleanup(true);
            screen->release();
        }
    }
    // The facade hands the mediator back and the caller owns it from then on. With none
    // registered, deleting null does nothing.
    delete mvc::Facade::getInstance()->removeMediator(NAME);
}

HBattleResultLayer* HBattleResultMediator::createForBattle() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return nullptr;
    // Must come before the new mediator is registered, since mediators are looked up by NAME and
    // the old one would be in the way.
    removeEarlierResult();
    // Join type 2 takes the player-versus-player pair and any other type the PVE pair. Screen and
    // mediator use the same flag, because the participant table needs the entries that only the
    // PVP mediator writes.
    const bool player = Hero::getInstance()->getJionBattleType() == 2;
    HBattleResultLayer* screen = player ? static_cast<HBattleResultLayer*>(HPVPBattlePrizeLayer::create())
                                        : static_cast<HBattleResultLayer*>(HPVEBattlePrizeLayer::create());
    if (!screen) return nullptr;
    root->addChild(screen, kBattleResultZOrder);
    // Stays hidden during the battle; HBattleResultLayer::showUI makes it visible.
    screen->setVisible(false);
    HBattleResultMediator* mediator = player ? static_cast<HBattleResultMediator*>(new HPVPBattlePrizeMediator(screen))
                                             : static_cast<HBattleResultMediator*>(new HPVEBattlePrizeMediator(screen));
    mvc::Facade::getInstance()->registerMediator(mediator);
    return screen;
}

void HBattleResultMediator::onRegister() {
    // From here on, the screen's exit button and box picks reach Exit and OnOpenBox below.
    if (HBattleResultLayer* screen = layer()) screen->setDelegate(this);
}

std::vector<std::string> HBattleResultMediator::listNotificationInterests() {
    return {"BATTLE_RESULT", "BATTLE_PRIZE", "BATTLE_OUT", "BATTLE_START", "BATTLE_FAN_PAI",
            "BATTLE_FAN_PAI_RESULT", "BATTLE_FAN_PAI_END"};
}

void HBattleResultMediator::handleNotification(mvc::Notification* notification) {
    const int joinType = Hero::getInstance()->getJionBattleType();
    // Notifications for a kind of battle this mediator does not serve are dropped, BATTLE_OUT
    // included.
    if (!handlesJoinType(joinType)) return;
    HBattleResultLayer* screen = layer();
    if (!screen) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    if (name == "BATTLE_RESULT") {
        // Kept for getResult, so the outcome has to arrive before BATTLE_PRIZE for the banner to
        // be right.
        if (hasValues(body, 1, "BATTLE_RESULT")) won_ = valuesOf(body)->getInt(0) == 1;
    } else if (name == "BATTLE_PRIZE") {
        // Shown before the record is checked: even with a record that is too short, the player
        // gets a screen with an exit.
        screen->showUI();
        if (!hasValues(body, kPrizeValues, "BATTLE_PRIZE")) return;
        if (eng::Dictionary* result = getResult(valuesOf(body))) screen->ShowPrizeUIWithDic(result);
    } else if (name == "BATTLE_FAN_PAI") {
        if (!hasValues(body, 4, "BATTLE_FAN_PAI")) return;
        ArrayVO* values = valuesOf(body);
        BattleFanPaiVO* offer = BattleFanPaiVO::create();
        offer->setFreeLeftNum(values->getInt(0));
        offer->setGoldLeftNum(values->getInt(1));
        offer->setFuben(values->getInt(2) != 0);
        offer->setGoldPrice(values->getInt(3));
        screen->showUI();
        screen->ShowPrizeUI(offer);
    } else if (name == "BATTLE_FAN_PAI_RESULT") {
        if (!hasValues(body, 5, "BATTLE_FAN_PAI_RESULT")) return;
        ArrayVO* values = valuesOf(body);
        // The message carries the thing id second, while the call takes it last. The values 2, 9,
        // 1, 50, 3 open box 2 with type 1, id 50, count 3 and thing 9.
        screen->OpenBoxByIndex(values->getInt(0), values->getInt(2), values->getInt(3), values->getInt(4),
                               values->getInt(1));
    } else if (name == "BATTLE_FAN_PAI_END") {
        screen->RemovePrizeUI();
    } else if (name == "BATTLE_OUT") {
        // Holds the screen through its own removal, as in removeEarlierResult.
        screen->retain();
        screen->removeUI();
        screen->removeFromParentAndCleanup(true);
        screen->release();
        mvc::Facade* facade = mvc::Facade::getInstance();
        if (joinType == 2) {
            // Only a 1v1 room screen shows the score; other room screens are left alone.
            auto* room = dynamic_cast<HAbstractRoomMediator*>(facade->retrieveMediator(HAbstractRoomMediator::NAME));
            if (auto* view = room ? dynamic_cast<HPVPRoomLayer*>(room->getRoomLayer()) : nullptr) view->updateScore();
            auto* quick = dynamic_cast<H2V2PVPQuickMediator*>(facade->retrieveMediator(H2V2PVPQuickMediator::NAME));
            if (H2V2PVPQuickLayer* view = quick ? quick->getQuickLayer() : nullptr) view->updateScore();
        }
        // Last: this mediator goes with it.
        delete facade->removeMediator(NAME);
    }
}

void HBattleResultMediator::Exit() {
    // Only sends the request; the screen stays up until BATTLE_OUT arrives.
    if (HSocketProxy* proxy = socket()) proxy->SendTiaoGuo();
}

void HBattleResultMediator::OnOpenBox(int kind, int boxIndex) {
    (void)kind;
    // Nothing opens yet: BATTLE_FAN_PAI_RESULT makes the screen show the box's content.
    if (HSocketProxy* proxy = socket()) proxy->sendOpenBattlePrizeBox(boxIndex);
}

eng::Dictionary* HBattleResultMediator::getResult(ArrayVO* record) {
    if (!record || record->count() < kPrizeValues) return nullptr;
    eng::Dictionary* result = eng::Dictionary::create();
    for (int i = 0; i < 11; ++i) result->setObject(eng::Integer::create(record->getInt(i)), kPrizeKeys[i]);
    result->setObject(eng::Integer::create(won_ ? 1 : 0), "bWin");
    // The credit value counts for one reputation type alone; the loops below pass 0 for the
    // others.
    const int creditType = record->getInt(8);
    const int creditValue = record->getInt(9);
    const int job = Hero::getInstance()->getPropNum(34);
    char key[48];
    // Types 1 to 4 take name indices 11 to 14. Only the type equal to the hero's property 34
    // receives the gain from value 10: if that is 2, then n = 1 gets it, under the name "Ranger".
    for (int n = 0; n <= 3; ++n) {
        const int type = n + 1;
        std::snprintf(key, sizeof key, "Own_ReputationVO_%d", n);
        addReputation(result, key, type, 11 + n, type == job ? record->getInt(10) : 0,
                      type == creditType ? creditValue : 0);
    }
    // Types 11 to 21 take name indices 0 to 10 and their gains from values 12 to 22. For n = 3
    // that is type 13, name "WildBeast" and value 14.
    for (int n = 1; n <= 11; ++n) {
        const int type = 10 + n;
        std::snprintf(key, sizeof key, "Other_ReputationVO_%d", n);
        addReputation(result, key, type, n - 1, record->getInt(11 + n), type == creditType ? creditValue : 0);
    }
    return result;
}

eng::Dictionary* HPVPBattlePrizeMediator::getResult(ArrayVO* record) {
    eng::Dictionary* result = HBattleResultMediator::getResult(record);
    // The base returns null for a missing or short record, so the record must not be read before
    // this test.
    if (!result) return nullptr;
    const int matchNum = record->getInt(7);
    char key[48];
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 2; ++slot) {
            unsigned int uid = 0;
            int heroTeam = 0;
            // Empty seats, and a battle that is no longer there, add no entry; the screen skips
            // the missing key.
            if (!participantUID(side, slot, uid, heroTeam)) continue;
            eng::Dictionary* entry = participantEntry(ThingTable::getInstance()->getThing(uid), matchNum, heroTeam);
            if (!entry) continue;
            std::snprintf(key, sizeof key, "ActorTeam_%d_Index_%d", side, slot);
            result->setObject(entry, key);
        }
    return result;
}

// The two outputs count only when the result is true. heroTeam is the hero's team, the same for
// each seat, not the team of the creature asked for.
bool HPVPBattlePrizeMediator::participantUID(int side, int slot, unsigned int& uid, int& heroTeam) const {
    auto* proxy = dynamic_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
    Battle* battle = proxy ? proxy->getBattle() : nullptr;
    if (!battle) return false;
    uid = battle->GetCreatureUID(side, slot);
    heroTeam = battle->getheroTeam();
    return uid != Battle::kEmptySlot;
}

eng::Dictionary* HPVPBattlePrizeMediator::participantEntry(IThing* thing, int matchNum, int heroTeam) {
    auto* creature = dynamic_cast<Creature*>(thing);
    // Also covers a uid with no thing behind it, since the cast of null gives null.
    if (!creature) return nullptr;
    std::string name = creature->getName() ? creature->getName()->getCString() : "";
    // The property counts from 0, so a stored 0 is shown as level 1.
    int level = creature->getPropNum(33) + 1;
    int score = creature->getPropNum(matchNum == 1 ? 46 : 47);
    auto* monster = dynamic_cast<Monster*>(creature);
    // For a robot, name and level come from its config row; if there is none, the monster's own
    // values stay.
    if (creature->getThingClass() == 2 && monster && monster->getRobotID() > 0) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        if (RobotInfo* robot = centre ? centre->getRobotInfoOfID(monster->getRobotID()) : nullptr) {
            name = robot->getName() ? robot->getName()->getCString() : "";
            level = robot->m_iLevel;
        }
        // A robot is shown with the hero's own property 46 as its score, whatever the match number
        // and whether or not a config row was found.
        score = Hero::getInstance()->getPropNum(46);
    }
    eng::Dictionary* entry = eng::Dictionary::create();
    entry->setObject(eng::String::create(name), "strName");
    entry->setObject(eng::Integer::create(level), "iLevel");
    entry->setObject(eng::Integer::create(score), "iScore");
    // The screen compares this with the side in the key to colour the row as own or opposing.
    entry->setObject(eng::Integer::create(heroTeam), "nHeroTeam");
    return entry;
}
