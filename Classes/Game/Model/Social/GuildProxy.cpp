#include "Game/Model/Social/GuildProxy.h"

const char* const GuildProxy::NAME = "GuildProxy";
