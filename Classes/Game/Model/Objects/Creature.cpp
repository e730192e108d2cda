#include "Game/Model/Objects/Creature.h"

#include <cmath>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/StatusInfo.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/StatusObject.h"
#include "Game/Model/Objects/ThingTable.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

eng::Array* emptyStatusLists() {
    eng::Array* lists = eng::Array::create();
    lists->addObject(eng::Array::create());
    lists->addObject(eng::Array::create());
    return lists;
}

// A tile coordinate as an unsigned 16-bit value: clamped first, NaN reads 0.
unsigned short tileCoordinate(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 65535.0f) return 65535;
    return static_cast<unsigned short>(value);
}

bool hasText(const eng::String* text) {
    return text && text->length() >= 2;
}

// Statuses from a fighter monster or a terrain piece merge per source.
bool sourceMerges(unsigned int sourceUid) {
    IThing* source = ThingTable::getInstance()->getThing(sourceUid);
    if (!source) return false;
    if (source->getThingClass() == THING_CLASS_TERRAIN) return true;
    Monster* monster = dynamic_cast<Monster*>(source);
    return monster && monster->getPropNum(217) != 0;
}

}  // namespace

Creature::Creature() {
    setStatusArray(nullptr);
}

Creature::~Creature() {
    for (IThingPart*& part : m_pParts) eng::safeRelease(part);
    setMapItem(nullptr);
    eng::safeRelease(m_pStatusArray);
}

IThingPart* Creature::getPart(int id) {
    if (id < 0 || id >= PART_ID_COUNT) return nullptr;
    return m_pParts[id];
}

void Creature::addPart(IThingPart* part) {
    if (!part) return;
    const int id = part->getPartID();
    if (id < 0 || id >= PART_ID_COUNT) return;
    eng::safeAssign(m_pParts[id], part);
}

int Creature::getNoSaveData(int key) {
    return m_noSaveData[key];
}

void Creature::setMapItem(IMapItem* item) {
    // An item let go of may outlive this creature on the board (its death, a move ending): it must not
    // keep pointing at it.
    if (m_pMapItem && m_pMapItem != item && m_pMapItem->getData() == this) m_pMapItem->setData(nullptr);
    eng::safeAssign(m_pMapItem, item);
}

void Creature::setStatusArray(eng::Array* statusArray) {
    eng::safeAssign(m_pStatusArray, statusArray ? statusArray : emptyStatusLists());
}

eng::Array* Creature::statusList(int list) const {
    return m_pStatusArray ? dynamic_cast<eng::Array*>(m_pStatusArray->objectAtIndex(list)) : nullptr;
}

sPoints Creature::getLoc() {
    if (m_pMapItem) {
        const eng::Point tile = m_pMapItem->getTilePos();
        m_loc.x = tileCoordinate(tile.x);
        m_loc.y = tileCoordinate(tile.y);
    }
    return m_loc;
}

void Creature::updateStatusMsg(int op, int statusId, int value, unsigned int sourceUid, int index) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StatusInfo* row = centre ? centre->getStatusInfoOfID(statusId) : nullptr;
    if (!row) return;
    const int harm = row->m_iHarm;
    eng::Array* list = statusList(harm > 0 ? STATUS_LIST_HARM : STATUS_LIST_GOOD);
    if (!list) return;

    // Takes an entry off the board: its effect and the icon of its own row.
    auto hideEntry = [this](StatusObject* entry, StatusInfo* entryRow) {
        if (!m_pMapItem) return;
        if (entry->m_iEffectHandle > 0) MapItemLink::sendData(m_pMapItem, 12, 0, &entry->m_iEffectHandle);
        if (entryRow && hasText(entryRow->getImage()))
            MapItemLink::sendText(m_pMapItem, 8, entryRow->m_iHarm, entryRow->getImage()->str());
    };
    auto matchingAt = [&](int position) -> StatusObject* {
        if (position < 0 || static_cast<std::size_t>(position) >= list->count()) return nullptr;
        StatusObject* entry = static_cast<StatusObject*>(list->objectAtIndex(static_cast<std::size_t>(position)));
        if (entry->m_iStatusID != statusId || entry->m_uSourceUID != sourceUid) return nullptr;
        return entry;
    };

    switch (op) {
    case 0: {
        if (sourceMerges(sourceUid)) {
            for (eng::Ref* object : *list) {
                StatusObject* entry = static_cast<StatusObject*>(object);
                if (entry->m_iStatusID == statusId && entry->m_uSourceUID == sourceUid) {
                    entry->m_iValue = value;
                    return;
                }
            }
        }
        if (list->count() >= static_cast<std::size_t>(kMaxStatusPerList)) {
            StatusObject* oldest = static_cast<StatusObject*>(list->objectAtIndex(0));
            hideEntry(oldest, oldest->m_iStatusID == statusId ? row : centre->getStatusInfoOfID(oldest->m_iStatusID));
            list->removeObjectAtIndex(0);
        }
        StatusObject* entry = StatusObject::create(statusId, value, sourceUid);
        if (m_pMapItem && hasText(row->getImage())) MapItemLink::sendText(m_pMapItem, 7, harm, row->getImage()->str());
        if (m_pMapItem && hasText(row->getStatusView()))
            entry->m_iEffectHandle = MapItemLink::sendText(m_pMapItem, 11, 0, row->getStatusView()->str());
        list->addObject(entry);
        break;
    }
    case 1:
        if (StatusObject* entry = matchingAt(index)) {
            hideEntry(entry, row);
            list->removeObjectAtIndex(static_cast<std::size_t>(index));
        }
        break;
    case 2:
        if (StatusObject* entry = matchingAt(index)) entry->m_iValue = value;
        break;
    default:
        break;
    }
}

void Creature::die() {
    if (m_pMapItem) {
        for (int list = STATUS_LIST_GOOD; list <= STATUS_LIST_HARM; ++list) {
            eng::Array* entries = statusList(list);
            if (!entries) continue;
            for (eng::Ref* object : *entries) {
                StatusObject* entry = static_cast<StatusObject*>(object);
                if (entry->m_iEffectHandle > 0) MapItemLink::sendData(m_pMapItem, 12, 0, &entry->m_iEffectHandle);
            }
        }
    }
    setStatusArray(nullptr);
}

void Creature::removeMapItem() {
    if (!m_pMapItem) return;
    MapItemLink::sendData(m_pMapItem, 10, 0, nullptr);
    setMapItem(nullptr);
}
