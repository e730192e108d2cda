#include "Game/Model/Shop/HTimedActivityProxy.h"

#include "engine/base/Dictionary.h"

const char* const HTimedActivityProxy::NAME = "HTimedActivityProxy";

HTimedActivityProxy::HTimedActivityProxy() : mvc::Proxy(NAME) {
    eng::safeAssign(data_, eng::Dictionary::create());
    setData(data_);
    buildTemplets();
}

HTimedActivityProxy::~HTimedActivityProxy() {
    eng::safeRelease(templets_);
    eng::safeRelease(data_);
}

void HTimedActivityProxy::setTempletDic(eng::Dictionary* templets) { eng::safeAssign(templets_, templets); }

void HTimedActivityProxy::buildTemplets() { setTempletDic(eng::Dictionary::create()); }
