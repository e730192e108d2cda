/*
 * Packs the pack id and payment kind into a dictionary and sends it as a notification; the caller
 * gets no result back.
 */
#include "Game/View/Shop/HCardPackageCell.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"

void HCardPackageCell::buyPack(int packId, int paymentKind) {
    eng::Dictionary* request = eng::Dictionary::create();
    request->setObject(eng::Integer::create(packId), "kaibaoID");
    request->setObject(eng::Integer::create(paymentKind), "type");
    mvc::Facade::getInstance()->sendNotification("KAIBAO_CS_EVENT", request, "2");
}
