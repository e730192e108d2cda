#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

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

private:
    EditCardsHelper* editCard_ = nullptr;
};
