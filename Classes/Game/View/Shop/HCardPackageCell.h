#pragma once

// The shop's card-pack cells start a purchase through the card-pack screen's mediator.
class HCardPackageCell {
public:
    // "KAIBAO_CS_EVENT" type "2" with {"kaibaoID", "type"} (payment kind: 0 silver, 1 gold).
    static void buyPack(int packId, int paymentKind);
};
