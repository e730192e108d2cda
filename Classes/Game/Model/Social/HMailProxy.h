#pragma once

#include "facade/Proxy.h"

namespace eng {
class Array;
}

// The mail box; no data object.
class HMailProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HMailProxy();
    ~HMailProxy() override;

    // A new empty array at construction; retaining setter.
    eng::Array* getMailList() const { return mailList_; }
    void setMailList(eng::Array* list);

private:
    eng::Array* mailList_ = nullptr;
};
