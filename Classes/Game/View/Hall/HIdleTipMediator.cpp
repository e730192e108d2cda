/*
 * Waits for the player to linger in the hall, then opens tip bubbles on the dialog layer.
 * Notifications drive it: "HIdleTime_E" leads after a short delay to checkStartTimer, which starts
 * a three-second wait when there is something to do, and onTimer then chooses and shows the
 * bubbles. Drawing a menu closes the tip and blocks new ones until the menu is gone. The delays
 * are tagged actions on the dialog layer, so each kind can be cancelled or restarted on its own.
 */
#include "Game/View/Hall/HIdleTipMediator.h"

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Character/IGroupDataProxy.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HHallParts.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {
// Task groups of this type give no idle tip.
constexpr int kSkippedGroupType = 9;
}  // namespace

HIdleTipMediator::HIdleTipMediator(HDialogLayer* layer) : HBaseMediator(NAME, layer) {}

HDialogLayer* HIdleTipMediator::layer() const { return static_cast<HDialogLayer*>(getViewComponent()); }

void HIdleTipMediator::initializeMediator() {
    finished_ = 0;
    unfinished_ = 0;
    mapTip_ = false;
    requestedKind_ = 0;
    menuDrawn_ = false;
    smeltingReady_ = false;
}

void HIdleTipMediator::onRegister() {
    initializeMediator();
    if (HDialogLayer* dialog = layer()) dialog->setDelegate(this);
}

// The delayed actions call back into this object, so they must be stopped before it goes away;
// clearing the delegate cuts the layer's other way back.
void HIdleTipMediator::onRemove() {
    if (HDialogLayer* dialog = layer()) {
        for (int tag : {kStartTag, kTaskTag, kTimerTag}) dialog->stopActionByTag(tag);
        dialog->setDelegate(nullptr);
    }
}

std::vector<std::string> HIdleTipMediator::listNotificationInterests() {
    return {"ShowHIdleTip_E", "RemoveHIdleTip_E", "HIdleTime_E",  "CC_TASK_UPDATE",
            "HDrawMenu_E",    "FUSIONROOM_SC_EVENT", "ShowHTeach_E", "RemoveHTeach_E"};
}

// Runs the member function once after the delay. A pending action with the same tag is replaced,
// so a burst of notifications ends in a single call, counted from the last one. Without a layer
// nothing is scheduled.
void HIdleTipMediator::runLater(int tag, float seconds, void (HIdleTipMediator::*call)()) {
    HDialogLayer* dialog = layer();
    if (!dialog) return;
    dialog->stopActionByTag(tag);
    eng::Action* action = eng::Sequence::createWithTwoActions(eng::DelayTime::create(seconds),
                                                              eng::CallFunc::create([this, call] { (this->*call)(); }));
    action->setTag(tag);
    dialog->runAction(action);
}

// Bodies are cast by notification name without a check, so senders must supply exactly the type
// expected: an Integer for "ShowHIdleTip_E", an HDrawMenuVO for "HDrawMenu_E" and a Dictionary for
// "FUSIONROOM_SC_EVENT".
void HIdleTipMediator::handleNotification(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    if (name == "ShowHIdleTip_E") {
        // Without a body the kind requested earlier stays in force.
        if (body) requestedKind_ = static_cast<eng::Integer*>(body)->getValue();
        onTimer();
    } else if (name == "RemoveHIdleTip_E") {
        if (HDialogLayer* dialog = layer()) {
            dialog->stopActionByTag(kStartTag);
            dialog->stopActionByTag(kTimerTag);
            dialog->removeUI();
        }
    } else if (name == "HIdleTime_E") {
        // The short delay is restarted by each new idle notification, so the window check runs
        // only once they settle.
        runLater(kStartTag, 0.1f, &HIdleTipMediator::checkStartTimer);
    } else if (name == "CC_TASK_UPDATE") {
        runLater(kTaskTag, 0.3f, &HIdleTipMediator::taskRefresh);
    } else if (name == "HDrawMenu_E") {
        if (!body) return;
        menuDrawn_ = static_cast<HDrawMenuVO*>(body)->flag != 0;
        if (menuDrawn_) {
            OnDialogClose();
        } else {
            checkStartTimer();
        }
    } else if (name == "FUSIONROOM_SC_EVENT") {
        if (Hero::getInstance()->getPropNum(95) <= 4 || notification->getType() != "0" || !body) return;
        auto* values = static_cast<eng::Dictionary*>(body);
        auto* left = dynamic_cast<eng::Integer*>(values->objectForKey("leftSeconds"));
        // Ready only when the entry is present and exactly 0; a missing or differently typed value
        // clears the flag.
        smeltingReady_ = left && left->getValue() == 0;
    } else if (name == "ShowHTeach_E") {
        if (mvc::Facade::getInstance()->hasMediator("HGameHallMediator")) {
            if (eng::Node* root = HBaseLayer::getRootNode()) {
                if (root->getChildByTag(110)) root->removeChildByTag(110, true);
            }
        }
    }
}

// A task update refreshes a tip that is already open but never opens one.
void HIdleTipMediator::taskRefresh() {
    HDialogLayer* dialog = layer();
    if (dialog && dialog->isShowUI()) onTimer();
}

// Closing goes through the notification, whose handler above cancels the waits and removes the
// layer, so every listener hears of it. The requested kind is forgotten afterwards, which lifts
// the block that kind 1 puts on onTimer.
void HIdleTipMediator::OnDialogClose() {
    mvc::Facade::getInstance()->sendNotification("RemoveHIdleTip_E");
    requestedKind_ = 0;
}

void HIdleTipMediator::checkStartTimer() {
    // Only the low byte of the property counts: 0x110 gives 16 and passes, 0x10F gives 15 and
    // stops here.
    if ((Hero::getInstance()->getPropNum(86) & 0xff) <= 15) return;
    HDialogLayer* dialog = layer();
    // The running wait is cancelled before the window check, so an open window also ends a wait
    // begun earlier.
    if (dialog) dialog->stopActionByTag(kTimerTag);
    if (HBaseLayer::getWndVisibleCount() > 1) return;
    checkTaskTip();
    mapTip_ = checkMapTip();
    // Tasks can start the wait, but the text in onTimer comes from the map check alone.
    if (mapTip_ || finished_ > 0 || unfinished_ > 0) runLater(kTimerTag, 3.0f, &HIdleTipMediator::onTimer);
}

// Recounts from zero at each call. Status 1 is finished, status 2 is left out and the rest are
// unfinished: statuses 1, 2, 0 and 3 give one finished and two unfinished. Without a task part
// both counts stay 0.
void HIdleTipMediator::checkTaskTip() {
    finished_ = 0;
    unfinished_ = 0;
    auto* proxy = dynamic_cast<HTaskPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HTaskPartProxy::NAME));
    TaskPart* part = proxy ? proxy->GetTaskPart() : nullptr;
    if (!part) return;
    for (eng::Ref* object : *part->GetTasks()) {
        auto* group = dynamic_cast<IGroupDataProxy*>(object);
        if (!group || group->GetType() == kSkippedGroupType) continue;
        const int status = group->GetStatus();
        if (status == 1)
            ++finished_;
        else if (status != 2)
            ++unfinished_;
    }
}

// Property 59 packs scene, stage and trigger into one number. For 1203004 the scene is 12, the
// stage 1203 and the whole number the trigger id. A later stage, or a later trigger in the same
// stage, means there is more to play; one match is enough, so the order of the dictionaries does
// not matter.
bool HIdleTipMediator::checkMapTip() {
    const int t = Hero::getInstance()->getPropNum(59);
    if (t <= 0) return false;
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (!data) return false;
    ScenesInfo* scene = data->getSceneInfo(t / 100000);
    ScenesNodeInfo* node = scene ? scene->getScenesNodeInfo() : nullptr;
    // No record of the scene reached: no tip.
    if (!scene || !node || !node->getPathPointsDictionary()) return false;
    const int stage = t / 1000;
    for (const eng::Dictionary::Element& element : *node->getPathPointsDictionary()) {
        auto* point = dynamic_cast<PathPoint*>(element.object);
        if (!point) continue;
        if (stage < point->m_iID) return true;
        // Stages already behind the hero, and the current one when it has no triggers, cannot give
        // a match.
        if (stage != point->m_iID || !point->getTriggersDictionary()) continue;
        for (const eng::Dictionary::Element& entry : *point->getTriggersDictionary()) {
            auto* trigger = dynamic_cast<ITrigger*>(entry.object);
            if (trigger && trigger->getID() > t) return true;
        }
    }
    // Every stage passed: the next scene, when the shown hero level may enter it.
    ScenesInfo* next = data->getSceneInfo(t / 100000 + 1);
    return next && hallparts::heroLevel() >= next->m_iEnterMinLevel;
}

void HIdleTipMediator::onTimer() {
    if (menuDrawn_) return;
    HDialogLayer* dialog = layer();
    if (!dialog) return;
    // Another window prevents opening a tip, but an open tip may still be refreshed.
    if (!dialog->isShowUI() && HBaseLayer::getWndVisibleCount() > 1) return;
    checkTaskTip();
    mapTip_ = checkMapTip();
    const char* text = nullptr;
    if (mapTip_) {
        const int level = hallparts::heroLevel();
        text = "IdleTask3";
        // The new entries take precedence over the plain map text from level 10 to 14. At level 12
        // an unseen "PVP" gives IdleTask4; once seen, an unseen "PVE" gives IdleTask5; with both
        // seen IdleTask3 remains.
        if (level <= 14) {
            if (level >= 10 && !hallparts::featureSeen("PVP")) {
                text = "IdleTask4";
            } else if (level >= 11 && !hallparts::featureSeen("PVE")) {
                text = "IdleTask5";
            }
        }
    }
    // Kind 1 suppresses all bubbles, though the counts and the map flag have been brought up to
    // date by now.
    if (requestedKind_ == 1) return;
    if (text) {
        // The dialog layer builds a tip bubble from its text.
        dialog->showUI();
        dialog->showDialogWithKind(HDialogLayer::kKindTip2, eng::String::create(HLocalizedStringGetter::getStringByKey(text)),
                                   eng::Point(685, 55));
    }
    const bool tax = Hero::getInstance()->getPropNum(100) != 0;
    // When the text bubble has already opened the layer, it is not opened again.
    if ((tax || smeltingReady_) && !dialog->isShowUI()) {
        // The bubbles need the layer shown; like the text bubble, a touch closes them and goes on to the hall.
        dialog->showUI();
        dialog->setCloseOnTouch(true);
    }
    if (tax) dialog->showshuishouTip();
    if (smeltingReady_) dialog->showronlianTip();
}
