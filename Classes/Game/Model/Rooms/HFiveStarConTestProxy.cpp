#include "Game/Model/Rooms/HFiveStarConTestProxy.h"

#include "Game/Model/Rooms/EditCardsHelper.h"

const char* const HFiveStarConTestProxy::NAME = "HFiveStarConTestProxy";

HFiveStarConTestProxy::HFiveStarConTestProxy() : mvc::Proxy(NAME) { seteditCard(EditCardsHelper::create()); }

HFiveStarConTestProxy::~HFiveStarConTestProxy() { eng::safeRelease(editCard_); }

void HFiveStarConTestProxy::seteditCard(EditCardsHelper* helper) { eng::safeAssign(editCard_, helper); }
