/*
 * Creates empty prizes, which ReputationInfo fills from its prize cell.
 */
#include "Game/Config/Reputation/ReputationPrizeInfo.h"

ReputationPrizeInfo* ReputationPrizeInfo::init() {
    ReputationPrizeInfo* prize = new ReputationPrizeInfo();
    prize->autorelease();
    return prize;
}
