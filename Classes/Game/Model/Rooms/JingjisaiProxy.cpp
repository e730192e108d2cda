#include "Game/Model/Rooms/JingjisaiProxy.h"

#include "Game/Model/Rooms/EditCardsHelper.h"

const char* const JingjisaiProxy::NAME = "JingjisaiProxy";

JingjisaiProxy::JingjisaiProxy() : mvc::Proxy(NAME) { seteditCard(EditCardsHelper::create()); }

JingjisaiProxy::~JingjisaiProxy() { eng::safeRelease(editCard_); }

void JingjisaiProxy::seteditCard(EditCardsHelper* helper) { eng::safeAssign(editCard_, helper); }
