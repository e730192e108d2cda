#pragma once

#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/IThing.h"
#include "Net/ByteArray.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

// What every goods class holds: UID, goods id, number, bind flags and name,
// and the record that follows the goods id in a context message.
template <class Interface>
class GoodsThing : public Interface {
public:
    unsigned int getUID() const override { return m_uUID; }
    void setUID(unsigned int uid) override { m_uUID = uid; }
    unsigned int getThingClass() const override { return THING_CLASS_GOODS; }
    void destroy() override {}
    void setPrivateContext(ByteArray* context) override {
        if (!context || context->leftLength() < recordSize()) {
            eng::log("goods record cut short");
            return;
        }
        m_uNumber = context->readUnsignedInt();
        m_uBindFlags = context->readUnsignedInt();
        readRest(context);
    }
    void setPublicContext(ByteArray* context) override { setPrivateContext(context); }
    // Takes the name from the goods row; false when the goods id has no row.
    bool doCreate() override {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        GoodsInfo* row = centre ? centre->GetGoodsInfoByID(static_cast<int>(m_uGoodsID)) : nullptr;
        if (!row) return false;
        setName(row->getName() ? row->getName()->str() : std::string());
        return true;
    }

    unsigned int getGoodsID() const override { return m_uGoodsID; }
    eng::String* getName() const override { return m_pName; }
    unsigned int getNumber() const override { return m_uNumber; }
    bool getUseLock() const override { return false; }
    bool getBindFlag(unsigned int mask) const override { return (m_uBindFlags & mask) == mask; }
    bool isOverTime() const override { return false; }
    void setGoodsID(unsigned int goodsId) override { m_uGoodsID = goodsId; }

    int getPromNum(int id) const {
        (void)id;
        return 0;
    }
    int getPropStr(unsigned int id) const {
        (void)id;
        return 0;
    }
    virtual void setName(std::string name) { eng::safeAssign(m_pName, eng::String::create(name)); }

    ~GoodsThing() override { eng::safeRelease(m_pName); }

protected:
    GoodsThing() = default;
    // Bytes of the record after the goods id.
    virtual int recordSize() const = 0;
    // Reads the fields after the number and the bind flags.
    virtual void readRest(ByteArray* context) = 0;

private:
    unsigned int m_uUID = 0xFFFFFFFFu;
    unsigned int m_uGoodsID = 0;
    unsigned int m_uNumber = 0;
    unsigned int m_uBindFlags = 0;
    eng::String* m_pName = nullptr;
};
