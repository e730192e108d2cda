/*
 * Gives execute an empty body, so an unmodified command ignores its notification.
 */
#include "facade/SimpleCommand.h"

namespace mvc {

void SimpleCommand::execute(Notification* notification) {
    (void)notification;
}

}  // namespace mvc
