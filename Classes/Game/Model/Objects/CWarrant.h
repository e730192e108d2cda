/*
 * A goods thing whose record adds a single number, read once by readRest.
 */
#pragma once

#include "Game/Model/Objects/GoodsThing.h"
#include "Game/Model/Objects/IGoods.h"

// A recipe scroll.
class CWarrant : public GoodsThing<IWarrant> {
public:
    static CWarrant* create();

    unsigned int getThirdValue() const { return m_uThird; }

protected:
    CWarrant() = default;
    // readRest takes the last 4 of these 12 bytes.
    int recordSize() const override { return 12; }
    void readRest(ByteArray* context) override { m_uThird = context->readUnsignedInt(); }

private:
    unsigned int m_uThird = 0;
};
