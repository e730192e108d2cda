#include "Game/Model/Social/GuildProxy.h"

#include "engine/base/Array.h"

const char* const GuildProxy::NAME = "GuildProxy";

GuildProxy::~GuildProxy() { eng::safeRelease(applications_); }

void GuildProxy::setListForApplyFor(eng::Array* applications) { eng::safeAssign(applications_, applications); }
