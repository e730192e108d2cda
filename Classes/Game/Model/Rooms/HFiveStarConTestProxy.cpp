#include "Game/Model/HFiveStarConTestProxy.h"

#include "Game/Model/EditCardsHelper.h"

const char* const HFiveStarConTestProxy::NAME = "HFiveStarConTestProxy";

HFiveStarConTestProxy::HFiveStarConTestProxy() : mvc::Proxy(NAME) { seteditCard(EditCardsHelper::create()); }

HFiveStarConTestProxy::~HFiveStarConTestProxy() { eng::safeRelease(editCard_); }

void HFiveStarConTestProxy::seteditCard(EditCardsHelper* helper) { eng::safeAssign(editCard_, helper); }
