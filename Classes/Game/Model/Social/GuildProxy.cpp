#include "Game/Model/GuildProxy.h"

const char* const GuildProxy::NAME = "GuildProxy";
