#include "Game/Command/Social/HFriendCommand.h"

#include "facade/Notification.h"

void HFriendCommand::execute(mvc::Notification* notification) { (void)notification; }
