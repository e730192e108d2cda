/*
 * Translates between the application's notifications and the map layer. Incoming notifications
 * rebuild, update or close the map, and the delegate calls made by the layer go out as
 * notifications or, for a sweep, straight to the socket proxy. Three pieces of state outlive a
 * single notification: the latest change of each trigger, the stage to select once its scene
 * opens, and the last energy values. An opened scene closes the old map before showing the new
 * one, because closing also drops the trigger changes kept for the old scene.
 */
#include "Game/View/Hall/HSectionMapMediator.h"

#include "Game/Command/Hall/HSceneMgrCommand.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Model/Hall/HSceneProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Index of the hero property that is handed to stageProgress along with a stage's path point.
constexpr int kFurthestTrigger = 59;

// Gives null when no such proxy is registered, so callers check the result before using it.
HCardPartProxy* deckProxy() {
    return dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

// Accepts a number stored either as an Integer or as text; a missing key or a value of another
// type counts as 0.
int intIn(eng::Dictionary* values, const char* key) {
    eng::Ref* value = values->objectForKey(std::string(key));
    if (auto* number = dynamic_cast<eng::Integer*>(value)) return number->getValue();
    if (auto* text = dynamic_cast<eng::String*>(value)) return text->intValue();
    return 0;
}

}  // namespace

HSectionMapMediator::HSectionMapMediator(HSectionMapLayer* layer) : HBaseMediator(NAME, layer) {
    // create() hands back an autoreleased array, so it is retained here to outlive the current
    // frame and released in the destructor.
    changes_ = eng::Array::create();
    changes_->retain();
}

HSectionMapMediator::~HSectionMapMediator() { changes_->release(); }

std::vector<std::string> HSectionMapMediator::listNotificationInterests() {
    // Only names listed here are delivered to handleNotification, so a new branch there also needs
    // its entry in this list.
    return {"ShowHSectionMapLayer_E", "RemoveHSectionMapLayer_E", "OPENSCENE_SUCCESS", "SCENE_TRIGGER_CHANGE",
            "Notify_ShowEnergySmallView", "BATTLE_START", "DECK_REAL_UPDATE", "OpenSectionTrigger_E",
            "THRONG_MAP_BY_GOLD_RESULT", "BATTLE_OUT", "CONNECT_CLOSED", "BATTLE_RESULT"};
}

void HSectionMapMediator::handleNotification(mvc::Notification* notification) {
    HSectionMapLayer* map = layer();
    if (!notification || !map) return;
    const std::string& name = notification->getName();
    // The body is an untyped pointer whose real type depends on the name. OpenSectionTrigger_E
    // carries a plain int, so that branch casts the raw body itself and must not touch this one.
    auto* body = static_cast<eng::Ref*>(notification->getBody());
    if (name == "OpenSectionTrigger_E") {
        auto* id = static_cast<int*>(notification->getBody());
        if (!id) return;
        // Remembered until the scene has opened, since the stage can be selected only on the
        // rebuilt map. The scene number is the trigger id without its last five digits: 1203004
        // asks for scene 12.
        pendingTrigger_ = *id;
        sendNotification("REQ_OPEN_SCENE", eng::Integer::create(*id / 100000));
    } else if (name == "OPENSCENE_SUCCESS") {
        // Notifications are handled before sendNotification returns, so the map is already rebuilt
        // when the pending stage is selected below. The removal leaves pendingTrigger_ alone; only
        // a closed connection clears it there.
        sendNotification("RemoveHSectionMapLayer_E");
        sendNotification("ShowHSectionMapLayer_E");
        if (pendingTrigger_ > 0 && map->isShowUI()) map->onSelectSection(pendingTrigger_);
        pendingTrigger_ = -1;
        sendNotification("HDialogWaitClose_E");
    } else if (name == "SCENE_TRIGGER_CHANGE") {
        onTriggerChange(body);
    } else if (name == "ShowHSectionMapLayer_E") {
        map->showUI();
        map->showEnergySmallView(currentEnergy_, dayEnergy_);
    } else if (name == "RemoveHSectionMapLayer_E" || name == "CONNECT_CLOSED") {
        if (name == "CONNECT_CLOSED") {
            HSceneMgrCommand::endWait();
            // The scene it waited for will not open on this connection.
            pendingTrigger_ = -1;
        }
        // The kept changes belong to the scene being closed and would otherwise mix with those of
        // the next one.
        changes_->removeAllObjects();
        map->removeUI();
    } else if (name == "Notify_ShowEnergySmallView") {
        auto* values = dynamic_cast<eng::Dictionary*>(body);
        if (!values) return;
        // Stored even while the map is closed, because the next ShowHSectionMapLayer_E draws the
        // energy panel from these values.
        currentEnergy_ = intIn(values, "CurrentEnergy");
        dayEnergy_ = intIn(values, "DayEnergy");
        if (map->isShowUI()) map->showEnergySmallView(currentEnergy_, dayEnergy_);
    } else if (name == "BATTLE_START") {
        if (map->isShowUI()) map->removeStartInfo();
    } else if (name == "BATTLE_OUT") {
        const int type = Hero::getInstance()->getJionBattleType();
        // Battle types 1 to 3 get one fixed track; after other types the scene's own sound
        // resumes, and without a scene or node the music is left as it is.
        if (type >= 1 && type <= 3) {
            HSoundHelper::playSoundBackground(21);
        } else if (ScenesInfo* scene = getCurSceneInfo()) {
            if (ScenesNodeInfo* node = scene->getScenesNodeInfo()) HSoundHelper::playSoundBackground(node->m_iSoundID);
        }
    } else if (name == "DECK_REAL_UPDATE") {
        if (!map->isShowUI()) return;
        if (Deck* deck = getDeckInfo())
            map->updateDeckCard(deck->getName() ? deck->getName()->str() : std::string(), deck->getPower());
        // Comes after the card update, so a start that was waiting goes on with the deck's new
        // name and power already shown.
        map->onDeckArrived();
    } else if (name == "THRONG_MAP_BY_GOLD_RESULT") {
        map->showSweepPrize(dynamic_cast<ArrayVO*>(body));
    } else if (name == "BATTLE_RESULT") {
        auto* result = dynamic_cast<ArrayVO*>(body);
        // A first value of 0 opens the defeat panel; other results leave the map alone.
        if (result && result->getInt(0) == 0 && map->isShowUI()) map->onGotoFailLayer();
    }
}

void HSectionMapMediator::onTriggerChange(eng::Ref* body) {
    auto* change = dynamic_cast<TriggerChangeVO*>(body);
    if (!change) return;
    for (unsigned int i = 0; i < changes_->count(); ++i) {
        auto* kept = static_cast<TriggerChangeVO*>(changes_->objectAtIndex(i));
        if (kept->triggerID == change->triggerID) {
            // Replaces the kept change in place: inserting at i pushes the old one to i + 1, where
            // it is removed. Inserting first also keeps the object alive if the same one arrives
            // again. Null then marks the change as stored, so it is not appended below.
            changes_->insertObject(change, i);
            changes_->removeObjectAtIndex(i + 1);
            change = nullptr;
            break;
        }
    }
    if (change) changes_->addObject(change);
    // The pointer may have been cleared above, so it is taken from the body again.
    change = dynamic_cast<TriggerChangeVO*>(body);
    // A change without the flag is recorded but adds nothing to the map.
    if (!change->flag) return;
    ScenesInfo* scene = getCurSceneInfo();
    ITrigger* trigger = scene ? scene->getTrigger(change->triggerID) : nullptr;
    PathPoint* point = trigger ? scene->getPathPoint(trigger->getGraphIndex()) : nullptr;
    if (!point) return;
    const int progress =
        HSectionStartInfoLayer::stageProgress(point, Hero::getInstance()->getPropNum(kFurthestTrigger));
    layer()->addTrigger(change->triggerID, point->m_pos, trigger->getDes(), trigger->getType(), trigger->getRepeat(),
                        progress, change->flag);
}

void HSectionMapMediator::onExit() {
    sendNotification("RemoveHSectionMapLayer_E");
    sendNotification("RemoveHWorldMapLayer_E");
}

void HSectionMapMediator::onBackToWorld() {
    sendNotification("RemoveHSectionMapLayer_E");
    sendNotification("ShowHWorldMapLayer_E");
}

void HSectionMapMediator::onOpenSectionAtTriggetID(int triggerId) {
    // The click number is the trigger id without its last three digits, so 1203004 becomes 1203.
    // Both notifications carry the same Integer.
    eng::Integer* click = eng::Integer::create(triggerId / 1000);
    sendNotification("SCENE_TRIGGER_CLICK", click);
    sendNotification("SCENE_TRIGGER_CLICK", click);
}

// Sets no pending trigger, so opening a scene this way does not itself choose a stage.
void HSectionMapMediator::onOpenScene(int sceneId) { sendNotification("REQ_OPEN_SCENE", eng::Integer::create(sceneId)); }

ScenesInfo* HSectionMapMediator::getCurSceneInfo() {
    auto* proxy = dynamic_cast<HSceneProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSceneProxy::NAME));
    ConfigDataCenter* data = ConfigDataCenter::current();
    // Looked up on each call, so the answer follows the scene the proxy currently holds; it is
    // null while the proxy or the configuration is absent.
    return proxy && data ? data->getSceneInfo(proxy->getSceneID()) : nullptr;
}

Deck* HSectionMapMediator::getDeckInfo() {
    HCardPartProxy* proxy = deckProxy();
    return proxy ? proxy->defaultDeck() : nullptr;
}

void HSectionMapMediator::showDeckManager() {
    HCardPartProxy* proxy = deckProxy();
    sendNotification("DECK_GET_DECKITEMS", proxy ? proxy->getDecks() : nullptr);
}

void HSectionMapMediator::onBuyEnergy() { sendNotification("ShowHEnergyLayer_E"); }

void HSectionMapMediator::onSweepTrigger(int clickValue, int count) {
    auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    // The sweep is dropped silently when no socket proxy is registered.
    if (socket) socket->sendGoldFinishTrigger(clickValue, count);
}

void HSectionMapMediator::OnSelectTrigger(int triggerId) {
    eng::log("HSectionMapMediator::OnSelectTrigger  %d", triggerId);
    sendNotification("OPEN_HPATH_POINT_E", eng::Integer::create(triggerId));
}
