/*
 * Keeps the arena season's deck helper, made in the constructor and retained until it is replaced
 * or the proxy is destroyed, and passes information requests to the socket proxy.
 */
#include "Game/Model/Rooms/JingjisaiProxy.h"

#include "Game/Model/Rooms/EditCardsHelper.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"

const char* const JingjisaiProxy::NAME = "JingjisaiProxy";

JingjisaiProxy::JingjisaiProxy() : mvc::Proxy(NAME) { seteditCard(EditCardsHelper::create()); }

JingjisaiProxy::~JingjisaiProxy() { eng::safeRelease(editCard_); }

void JingjisaiProxy::seteditCard(EditCardsHelper* helper) { eng::safeAssign(editCard_, helper); }

void JingjisaiProxy::requestInfo() {
    if (auto* socket = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME)))
        socket->sendRequestJingjisaiInfo();
}
