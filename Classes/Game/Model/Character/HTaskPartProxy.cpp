#include "Game/Model/Character/HTaskPartProxy.h"

#include "Game/Model/Character/TaskPart.h"

const char* const HTaskPartProxy::NAME = "HTaskPartProxy";

HTaskPartProxy::HTaskPartProxy() : mvc::Proxy(NAME) {
    TaskPart* part = TaskPart::create();
    part->retain();
    setData(part);
}

HTaskPartProxy::~HTaskPartProxy() {
    if (TaskPart* part = getTaskPart()) part->release();
}

TaskPart* HTaskPartProxy::getTaskPart() const {
    return static_cast<TaskPart*>(getData());
}
