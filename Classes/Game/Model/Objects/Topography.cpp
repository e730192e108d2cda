/*
 * Fills a terrain piece from its fixed-size record, answers property reads and writes, and shows
 * the piece through a map item. The record has to be read before CreateToMap, which finds the
 * config row by the terrain id; after removeFromMap a further CreateToMap makes a new item.
 */
#include "Game/Model/Objects/Topography.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/TopographyInfo.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Objects/ThingRecord.h"
#include "Net/ByteArray.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

Topography* Topography::create() {
    return eng::initAndAutorelease(new Topography(), &Topography::init);
}

Topography::Topography() {
    setThingClass(THING_CLASS_TERRAIN);
}

Topography::~Topography() {
    eng::safeRelease(m_pName);
}

void Topography::setName(std::string name) {
    eng::safeAssign(m_pName, eng::String::create(name));
}

void Topography::setPublicContext(ByteArray* context) {
    // Checked before the first read, so a short record changes no field. The 52 bytes are 4 for
    // the id, 32 name, 4 side, 2 + 2 cell, 4 owner and 4 turns.
    if (!context || context->leftLength() < kRecordSize) {
        eng::log("terrain record cut short");
        return;
    }
    m_iTerrainID = context->readInt();
    setName(readFixedText(context, 32));
    m_iSide = context->readInt();
    sPoints loc;
    loc.x = context->readUnsignedShort();
    loc.y = context->readUnsignedShort();
    setLoc(loc);
    m_uOwner = context->readUnsignedInt();
    m_uTurns = context->readUnsignedInt();
}

int Topography::getPropNum(int id) {
    switch (id) {
    case 10:
        return m_iSide;
    case 216:
        return static_cast<int>(m_uOwner);
    case 229:
        // Halves the stored count, rounding up: 5 gives 6 / 2 = 3 and 4 gives 5 / 2 = 2. Widening
        // keeps the + 1 from overflowing at the largest int. Writing 229 stores the raw count, so
        // setting 4 reads back as 2.
        return static_cast<int>((static_cast<long long>(static_cast<int>(m_uTurns)) + 1) / 2);
    default:
        return Creature::getPropNum(id);
    }
}

void Topography::setPropNum(int id, int value) {
    switch (id) {
    case 10:
        m_iSide = value;
        break;
    case 216:
        m_uOwner = static_cast<unsigned int>(value);
        break;
    case 229:
        m_uTurns = static_cast<unsigned int>(value);
        break;
    default:
        Creature::setPropNum(id, value);
        break;
    }
}

void Topography::CreateToMap(sPoints loc) {
    if (!getMapItem()) {
        IMapItem* item = MapItemLink::createItem(4, 4);
        if (!item) return;
        setMapItem(item);
    }
    ConfigDataCenter* centre = ConfigDataCenter::current();
    TopographyInfo* row = centre ? centre->getTopographyInfoByID(m_iTerrainID) : nullptr;
    // Without a config row the item is still placed on its cell, but gets no layout value or
    // animation.
    if (row) MapItemLink::sendInt(getMapItem(), 1, 11, row->m_iLayout != 0 ? 7 : 2);
    MapItemLink::sendData(getMapItem(), 1, 1, &loc);
    if (row && row->getAnimateItem()) MapItemLink::sendText(getMapItem(), 0, 1, row->getAnimateItem()->str());
}

void Topography::removeFromMap() {
    IMapItem* item = getMapItem();
    if (!item) return;
    item->setData(nullptr);
    item->destroy();
    setMapItem(nullptr);
}
