/*
 * Links the dungeon list screen to the rest of the game. Registration makes the mediator the
 * screen's delegate, and from then on taps on the screen arrive here and leave as facade
 * notifications, while energy updates travel the other way into the screen. Room creation rebuilds
 * its request from the dungeon's configuration, and the check for limited-time dungeons combines
 * the running activities with their templates. The screen is retained for the mediator's whole
 * life.
 */
#include "Game/View/Rooms/HPVEZoneMediator.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityXianShiFuben.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

ConfigDataCenter* centre() {
    return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
}

}  // namespace

HPVEZoneMediator::HPVEZoneMediator(HPVEZoneLayer* layer) : HAbstractZoneMediator(layer), layer_(layer) {
    // This reference keeps layer_ valid until the destructor releases it, even after the screen
    // has left its parent.
    if (layer_) layer_->retain();
}

HPVEZoneMediator::~HPVEZoneMediator() {
    // Cleared only while it still points here, so a delegate set by someone else survives.
    if (layer_ && layer_->getDelegate() == this) layer_->setDelegate(nullptr);
    eng::safeRelease(layer_);
}

void HPVEZoneMediator::openZoneScreen(int entryDungeon, int entryMode) {
    HPVEZoneLayer* layer = HPVEZoneLayer::create();
    eng::ScopedRetain hold(layer);
    auto* mediator = new HPVEZoneMediator(layer);
    // The previous holder of the zone mediator's name goes before the new one takes the name;
    // deleting null is harmless when there was none.
    delete facade()->removeMediator(HAbstractZoneMediator::NAME);
    facade()->registerMediator(mediator);
    if (eng::Node* root = HBaseLayer::getRootNode()) root->addChild(layer);
    // Shown after registration, so the delegate is in place by the time the screen needs it.
    layer->showUI();
    // The layer accepts only a dungeon that is in its list, so entering has to follow showUI.
    if (entryDungeon > 0) layer->onEnrtyFuBen(entryDungeon, entryMode);
}

void HPVEZoneMediator::onRegister() {
    if (layer_) layer_->setDelegate(this);
    CContainerMgr* containers = CContainerMgr::current();
    const int bag = Hero::getInstance()->getPropNum(104);
    IContainer* container = containers ? containers->GetContainer(static_cast<unsigned int>(bag)) : nullptr;
    if (container && !container->GetOpen()) containers->requestOpen(static_cast<unsigned int>(bag));
}

void HPVEZoneMediator::onRemove() {
    if (!layer_) return;
    // Keeps the screen alive through both calls below, whatever references they drop.
    eng::ScopedRetain hold(layer_);
    layer_->removeUI();
    layer_->removeFromParentAndCleanup(true);
}

void HPVEZoneMediator::onExit() {
    Exit();
}

void HPVEZoneMediator::onBuyEnergy() {
    facade()->sendNotification("ShowHEnergyLayer_E");
}

void HPVEZoneMediator::onCreateRoom(int dungeonId, int difficulty) {
    (void)difficulty;
    ConfigDataCenter* data = centre();
    FuBensInfo* info = data ? data->getFuBensInfo(dungeonId) : nullptr;
    // An id without a configuration record sends no request.
    if (!info) return;
    CreatePVERoomVO* vo = CreatePVERoomVO::create();
    vo->setCapacityFlag(3);
    vo->setRoomName(eng::String::create(HLocalizedStringGetter::getStringByKey("Room")));
    vo->setRoomPassword(eng::String::create(""));
    vo->setEctypeID(dungeonId);
    // The first difficulty with a scene; the list's length when none has one.
    eng::Array* scenes = info->getDifficultyIDs();
    const int count = scenes ? static_cast<int>(scenes->count()) : 0;
    int first = count;
    // The index sent is worked out here and the screen's own difficulty is not used: scene ids
    // "0", "301", "302" give 1, while "0", "0" give 2.
    for (int i = 0; i < count; ++i) {
        auto* scene = dynamic_cast<eng::String*>(scenes->objectAtIndex(static_cast<std::size_t>(i)));
        if (scene && scene->intValue() > 0) {
            first = i;
            break;
        }
    }
    vo->setDifficuty(first);
    vo->setTypeEx(4);
    CreateRoomWithVO(vo);
}

bool HPVEZoneMediator::isOpenRoom(int dungeonId) {
    auto* proxy = dynamic_cast<HTimedActivityProxy*>(facade()->retrieveProxy(HTimedActivityProxy::NAME));
    ConfigDataCenter* data = centre();
    if (!proxy || !data) return false;
    eng::Array* activities = proxy->getAllActivitys();
    for (eng::Ref* object : *activities) {
        auto* activity = dynamic_cast<ITimeActivity*>(object);
        ActivityInfo* templet =
            activity ? data->getActivityInfoByTempleID(activity->getTempletID()) : nullptr;
        // Other activities are passed over silently. For a match only the first target counts: if
        // its value is 1012, dungeon 1012 is open and the search ends, otherwise the next activity
        // is tried.
        if (!templet || templet->m_iClientType != 134) continue;
        eng::Array* targets = templet->getTargets();
        // A limited-time dungeon whose first target is of another kind names no dungeon.
        auto* target = targets && targets->count()
                           ? dynamic_cast<ActivityXianShiFuben*>(targets->objectAtIndex(0))
                           : nullptr;
        if (!target) {
            eng::log("HPVEZoneMediator: activity template %d names no dungeon; skipped",
                     activity->getTempletID());
            continue;
        }
        if (target->getM_iValue1() == dungeonId) return true;
    }
    return false;
}

void HPVEZoneMediator::onUpdateEnergy(int current, int daily) {
    if (layer_) layer_->onUpdateEnergy(current, daily);
}

void HPVEZoneMediator::FindRoom(int roomId, const std::string& password) {
    // The proxy is looked up on each call; without one the request is dropped.
    if (auto* zone = dynamic_cast<HAbstractZoneProxy*>(facade()->retrieveProxy(HAbstractZoneProxy::NAME)))
        zone->FindRoom(roomId, password);
}

void HPVEZoneMediator::QuickStartWithVO(CreateRoomVO* vo) {
    if (auto* zone = dynamic_cast<HAbstractZoneProxy*>(facade()->retrieveProxy(HAbstractZoneProxy::NAME)))
        zone->QuickJoinRoom(vo);
}

void HPVEZoneMediator::CreateRoomWithVO(CreateRoomVO* vo) {
    // The request object travels as the notification's body; onCreateRoom ends here too.
    facade()->sendNotification("REQ_CREATE_ROOM", vo);
}
