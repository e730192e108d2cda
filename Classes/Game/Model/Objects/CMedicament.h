/*
 * A goods thing with two extra numbers read from its record, of which the use count can also be
 * changed later.
 */
#pragma once

#include "Game/Model/Objects/GoodsThing.h"
#include "Game/Model/Objects/IGoods.h"

class CMedicament : public GoodsThing<IMedicament> {
public:
    static CMedicament* create();

    void setUseNub(unsigned int count) { m_uUseCount = count; }
    unsigned int getUseNub() const { return m_uUseCount; }
    unsigned int getThirdValue() const { return m_uThird; }

protected:
    CMedicament() = default;
    /* readRest takes the last 8 of these 16 bytes. */
    int recordSize() const override { return 16; }
    void readRest(ByteArray* context) override {
        m_uThird = context->readUnsignedInt();
        m_uUseCount = context->readUnsignedInt();
    }

private:
    unsigned int m_uThird = 0;
    unsigned int m_uUseCount = 0;
};
