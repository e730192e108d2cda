#include "Game/Model/Shop/AbstractTimeActivity.h"

#include "engine/base/String.h"
#include "facade/Facade.h"

void AbstractTimeActivity::sendUpdate() { mvc::Facade::getInstance()->sendNotification("HTimedActivityUpdate_E"); }

void AbstractTimeActivity::updateBindInviteFriend() {
    mvc::Facade::getInstance()->sendNotification("HTimedActivityUpdate_E", eng::String::create(kBindFriendId));
}
