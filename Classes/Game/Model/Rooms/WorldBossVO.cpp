/*
 * Holds one counted reference to the rank record until destruction.
 */
#include "Game/Model/Rooms/WorldBossVO.h"

WorldBossVO::~WorldBossVO() { eng::safeRelease(rankVo_); }

void WorldBossVO::setrankVo(eng::Ref* rank) { eng::safeAssign(rankVo_, rank); }
