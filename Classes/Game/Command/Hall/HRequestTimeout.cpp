/*
 * Closes the wait animation first and then floats the localized "NetTimeOut" text. It keeps no
 * state: callers check that a wait is open.
 */
#include "Game/Command/Hall/HRequestTimeout.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

void closeWaitWithTimeOutToast() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->sendNotification("HDialogWaitClose_E", nullptr, "");
    facade->sendNotification("FLOAT_MESSAGE",
                             eng::String::create(HLocalizedStringGetter::getStringByKey("NetTimeOut")), "");
}
