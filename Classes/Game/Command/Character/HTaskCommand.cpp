/*
 * Turns three notifications into calls on the task proxy, which is looked up afresh each time;
 * when no facade or proxy is found, the task data stays as it is. A task update is first decoded
 * from its byte body into a dictionary of decimal strings under 16-bit keys, and the proxy gets
 * that dictionary whole. The prize and logout branches decode no bytes.
 */
#include "Game/Command/Character/HTaskCommand.h"

#include <algorithm>

#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Character/TaskPart.h"
#include "Net/ByteArray.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr int kEntryBytes = 6;

HTaskPartProxy* taskProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HTaskPartProxy*>(facade->retrieveProxy(HTaskPartProxy::NAME)) : nullptr;
}

}  // namespace

void HTaskCommand::execute(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    if (name == "TASK_UPDATE_E") {
        onUpdateTask(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "C_TASK_PRIZE") {
        auto* id = static_cast<eng::String*>(notification->getBody());
        HTaskPartProxy* proxy = taskProxy();
        if (id && proxy) proxy->Prize(id->intValue());
    } else if (name == "LOGOUT_CLEARDATA") {
        if (HTaskPartProxy* proxy = taskProxy())
            if (TaskPart* part = proxy->GetTaskPart()) part->Clear();
    }
}

void HTaskCommand::onUpdateTask(ByteArray* body) {
    if (!body) return;
    // The list's length is bounded by what arrived: a longer length reads only the whole entries there.
    const int length = std::min<int>(body->readUnsignedShort(), body->leftLength());
    eng::Dictionary* params = eng::Dictionary::create();
    // Integer division drops a trailing partial entry: a length of 20 gives 20 / 6 = 3 entries of
    // 2 + 4 bytes.
    for (int i = 0; i < length / kEntryBytes; ++i) {
        const int key = body->readUnsignedShort();
        const int value = body->readInt();
        params->setObject(eng::String::createWithFormat("%d", value), key);
    }
    if (HTaskPartProxy* proxy = taskProxy()) proxy->UpdateTask(params);
    // Sent even when no proxy took the update, so it is no proof that the tasks changed.
    sendNotification("CC_TASK_UPDATE");
}
