/*
 * Applies server updates to the hero's task groups and announces the result. UpdateTask looks for
 * the group by id: a known one is updated in place, an unknown one is built from the static data
 * and appended. Prize and CancelNew go the other way, as requests through the socket proxy, and
 * change nothing locally.
 */
#include "Game/Model/Character/HTaskPartProxy.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Tasks/IGroup.h"
#include "Game/Config/Tasks/TaskTemplet.h"
#include "Game/Model/Character/GroupDataProxy.h"
#include "Game/Model/Character/Task.h"
#include "Game/Model/Character/TaskPart.h"
#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

const char* const HTaskPartProxy::NAME = "HTaskPartProxy";

namespace {

HSocketProxy* socketProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
}

}  // namespace

HTaskPartProxy::HTaskPartProxy() : mvc::Proxy(NAME) {
    TaskPart* part = TaskPart::create();
    // create returns an autoreleased part, so this retain keeps it alive; the destructor's release
    // balances it.
    part->retain();
    setData(part);
}

HTaskPartProxy::~HTaskPartProxy() {
    if (TaskPart* part = getTaskPart()) part->release();
}

TaskPart* HTaskPartProxy::getTaskPart() const {
    return static_cast<TaskPart*>(getData());
}

void HTaskPartProxy::UpdateTask(eng::Dictionary* params) {
    TaskPart* part = getTaskPart();
    if (!params || !part) return;
    const int groupID = params->valueForKey(1)->intValue();
    const int templetID = params->valueForKey(2)->intValue();
    const int status = params->valueForKey(6)->intValue();

    for (eng::Ref* object : *part->GetTasks()) {
        auto* group = static_cast<GroupDataProxy*>(object);
        if (group->GetGroupID() != groupID) continue;
        // Must run before UpdateParams, which overwrites the old status. Only the step into status
        // 1 is announced, so a repeated update with status 1 is not.
        if (status == 1 && group->GetStatus() != 1) sendNotification("E_TASK_FINISHING");
        group->UpdateParams(params);
        // The body travels as void*, and the group has two bases, so the cast fixes which address
        // is sent. Observers must cast back to IGroupDataProxy*.
        sendNotification("E_TASK", static_cast<IGroupDataProxy*>(group), "TYPE_MODIFY");
        return;
    }

    ConfigDataCenter* data = ConfigDataCenter::current();
    IGroup* row = data ? data->GetGroup(groupID) : nullptr;
    if (!row) return;
    TaskTemplet* templet = data->GetTemplet(templetID);
    if (!templet) return;
    auto* group = static_cast<GroupDataProxy*>(row->CreateProxy());
    // UpdateParams switches tasks only when one is already set, so the first task has to be given
    // here.
    group->setTask(templet->CreateTask());
    group->UpdateParams(params);
    part->GetTasks()->addObject(group);
    sendNotification("E_TASK", static_cast<IGroupDataProxy*>(group), "TYPE_ADD");
}

void HTaskPartProxy::Prize(int groupID) {
    // Without a socket proxy the request is silently dropped.
    if (HSocketProxy* socket = socketProxy()) socket->SendPrize(groupID);
}

void HTaskPartProxy::CancelNew(int groupID) {
    if (HSocketProxy* socket = socketProxy()) socket->SendCancelNew(groupID);
}
