#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

class ByteArray;
class EditCardsHelper;

// The five-star contest's deck.
class HFiveStarConTestProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;

    HFiveStarConTestProxy();
    ~HFiveStarConTestProxy() override;

    // Retained.
    EditCardsHelper* geteditCard() const { return editCard_; }
    void seteditCard(EditCardsHelper* helper);

    // The contest deck from the server: byte deck id, char[16] name, byte N, N times u16 card id and byte
    // count (as many as the bytes left hold). The card pool is filled once from the contest's card
    // records while it is empty. Sends "DECK_REAL_UPDATE".
    void initDeckCardsForByte(ByteArray* buffer);

private:
    EditCardsHelper* editCard_ = nullptr;
};
