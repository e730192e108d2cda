#include "Game/Model/Social/HMailProxy.h"

#include "engine/base/Array.h"

const char* const HMailProxy::NAME = "HMailProxy";

HMailProxy::HMailProxy() : mvc::Proxy(NAME) {
    setMailList(eng::Array::create());
}

HMailProxy::~HMailProxy() {
    eng::safeRelease(mailList_);
}

void HMailProxy::setMailList(eng::Array* list) {
    eng::safeAssign(mailList_, list);
}
