/*
 * Connects the task screen with the hero's task groups: notifications open, close or update the
 * screen, and the screen's delegate calls go back to the task proxy. On opening, each group held
 * by the proxy is turned into a model and put in its section; later changes replace or remove
 * single models. Both paths build models through createTaskModel and refresh the selection only
 * after the models are in place. Group changes are ignored while the screen is closed, because
 * opening reads the groups afresh.
 */
#include "Game/View/Character/HTaskMediator.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Tasks/Prize.h"
#include "Game/Config/Tasks/TaskTemplet.h"
#include "Game/Model/Character/AbstractTaskTarget.h"
#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Character/Task.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/View/Character/HTaskModel.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Null when there is no facade or no proxy of this type under the name; callers then skip their
// work.
HTaskPartProxy* taskProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HTaskPartProxy*>(facade->retrieveProxy(HTaskPartProxy::NAME)) : nullptr;
}

}  // namespace

std::vector<std::string> HTaskMediator::listNotificationInterests() {
    return {"ShowHTaskLayer_E", "RemoveHTaskLayer_E", "TASKVIEW_CLOSE", "TASK_FINISH", "E_TASK"};
}

void HTaskMediator::handleNotification(mvc::Notification* notification) {
    HTaskLayer* screen = layer();
    if (!screen) return;
    const std::string& name = notification->getName();
    if (name == "ShowHTaskLayer_E") {
        open();
    } else if (name == "RemoveHTaskLayer_E" || name == "TASKVIEW_CLOSE") {
        if (screen->isShowUI()) screen->removeUI();
    } else if (name == "E_TASK") {
        // The body is cast without a check at run time, so the sender must pass an IGroupDataProxy
        // or null.
        if (screen->isShowUI())
            onGroupChanged(static_cast<IGroupDataProxy*>(notification->getBody()), notification->getType());
    }
}

void HTaskMediator::open() {
    HTaskLayer* screen = layer();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The slide starts past the right edge and ends at the origin: with a window 1000 wide, it
    // starts at x = 1200.
    screen->setEnterPos(eng::Point(1.2f * win.width, 0));
    screen->setEnterTime(0.2f);
    screen->setPosition(screen->getEnterPos());
    // A slide still running from an earlier opening would compete with the new one for the
    // position.
    screen->stopAllActions();
    screen->runAction(eng::MoveTo::create(0.2f, eng::Point(0, 0)));
    screen->setVisible(true);
    screen->showUI();
    if (HTaskPartProxy* proxy = taskProxy()) {
        for (eng::Ref* object : *proxy->GetTaskPart()->GetTasks()) {
            auto* group = static_cast<GroupDataProxy*>(object);
            // A group that is not to be shown gives a null model, which updateTaskGroup ignores.
            screen->updateTaskGroup(group->GetType(), createTaskModel(group));
        }
    }
    screen->refreshTaskView();
    screen->toCompleteIndexPathIfNeed();
    sendNotification("ShowHTaskLayerFinish_E", nullptr, "");
}

HTaskModel* HTaskMediator::createTaskModel(IGroupDataProxy* group) {
    if (!group) return nullptr;
    const int status = group->GetStatus();
    Task* task = group->getTask();
    if (status == 2 || status == 9 || !task) return nullptr;
    TaskTemplet* templet = task->GetTemplet();
    if (!templet) return nullptr;
    // One goal that cannot be done hides the whole group; targets of other types are not checked.
    for (eng::Ref* object : *templet->GetTargets()) {
        auto* target = dynamic_cast<AbstractTaskTarget*>(object);
        if (target && !target->isTaskCanDo()) return nullptr;
    }
    HTaskModel* model = HTaskModel::create();
    model->m_iTaskID = task->GetTaskID();
    model->m_iGroupID = group->GetGroupID();
    model->m_iStatus = status;
    model->m_bNew = group->getValue(21) != 0;
    model->m_pGroup = group;
    model->settaskName(templet->GetName());
    model->settaskTargets(templet->GetTargets());
    model->m_iGoldPrice = templet->GetGold();
    ConfigDataCenter* data = ConfigDataCenter::current();
    model->settaskDesc(data ? data->GetDes(templet->GetDesID()) : nullptr);
    // Without a prize the amounts stay 0 and the goods array stays null.
    if (Prize* prize = templet->GetPrize()) {
        model->m_iGold = prize->GetGold();
        model->m_iSilver = prize->GetSilver();
        model->m_iExp = prize->GetExp();
        model->m_iShuiJing = prize->GetShuiJing();
        model->m_iGongXian = prize->GetGongXian();
        model->m_iCardID = prize->GetCardID();
        model->m_iHuoYue = prize->getHuoYue();
        eng::Array* goods = eng::Array::create();
        // Keys are goods IDs as text and values are counts: key "1203" with value 5 gives five of
        // goods 1203. An ID without a record yields no entry and is left out.
        for (const std::string& key : prize->GetFixGoods()->allKeys()) {
            GoodsInfo* record = data ? data->GetGoodsInfoByID(eng::String::create(key)->intValue()) : nullptr;
            HTaskPrizeGoodInfo* entry =
                HTaskPrizeGoodInfo::copyFromGoodInfo(record, prize->GetFixGoods()->valueForKey(key)->intValue());
            if (entry) goods->addObject(entry);
        }
        model->settaskPrizeGoods(goods);
    }
    return model;
}

void HTaskMediator::onGroupChanged(IGroupDataProxy* group, const std::string& type) {
    HTaskLayer* screen = layer();
    if (!group) return;
    if (type == "TYPE_ADD") {
        screen->updateTaskGroup(group->GetType(), createTaskModel(group));
    } else {
        HTaskModel* model = screen->findModel(group->GetType(), group->GetGroupID());
        Task* task = group->getTask();
        if (task && model) {
            // Removing or replacing the model below may drop the section's hold on it, yet its
            // fields are still read afterwards.
            eng::ScopedRetain hold(model);
            model->m_bNew = group->getValue(21) != 0;
            const int status = group->GetStatus();
            bool removed = false;
            if (status == 2) {
                screen->removeModel(group->GetType(), group->GetGroupID());
                // Status 2 has already taken the row away, so the rebuild below must not run.
                removed = true;
            } else if (status == 1 && !model->isComplete()) {
                screen->updateRightPanelIfNeedForFinishTask(model);
            }
            // A changed task is rebuilt whether or not it is marked new.
            const bool changed = task->GetTaskID() != model->m_iTaskID;
            if (!removed) {
                // Nothing to rebuild, so the selection is left as it is. A model of task 101 whose
                // group now has task 102 goes on to be rebuilt.
                if (!model->m_bNew && !changed) return;
                HTaskModel* fresh = createTaskModel(group);
                if (fresh) {
                    // The old object takes the new values too, so code still holding it does not
                    // show the former task.
                    model->updateModel(fresh);
                    screen->updateTaskGroup(group->GetType(), fresh);
                } else {
                    screen->removeModel(group->GetType(), group->GetGroupID());
                }
            }
        } else {
            // Without a model the group may have become showable and gets a row; without a task
            // createTaskModel returns null and nothing is added.
            screen->updateTaskGroup(group->GetType(), createTaskModel(group));
        }
    }
    screen->refreshTaskView();
    screen->toCompleteIndexPathIfNeed();
}

// The notification is among this mediator's own interests, so the screen is closed in
// handleNotification.
void HTaskMediator::onExit() { sendNotification("RemoveHTaskLayer_E", nullptr, ""); }

void HTaskMediator::CancelNew(int groupID) {
    if (HTaskPartProxy* proxy = taskProxy()) proxy->CancelNew(groupID);
}

void HTaskMediator::getprize(int groupID) {
    if (HTaskPartProxy* proxy = taskProxy()) proxy->Prize(groupID);
}
