/*
 * Holds the player half of Actor: it maps property ids to offsets in the raw record, takes the
 * location from a received record and mirrors look, location, side and life to the map item. Ids
 * outside the table fall through to Actor's own properties.
 */
#include "Game/Model/Objects/Actor.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/Model/Battle/MapItemLink.h"

namespace {

// Id 6 is write-only here: setting it stores at 137, while reading it goes to Actor::getPropNum.
const RecordField kPlayerFields[] = {
    {56, 125, RecordField::kReadWrite}, {55, 129, RecordField::kReadWrite}, {2, 133, RecordField::kReadWrite},
    {6, 137, RecordField::kWrite},      {10, 141, RecordField::kReadWrite}, {14, 145, RecordField::kReadWrite},
    {15, 149, RecordField::kReadWrite},
};

constexpr int kLifeOffset = 133;
constexpr int kSideOffset = 141;
constexpr int kLocationOffset = 153;

}  // namespace

void Actor::readPlayerRecord(ByteArray* context) {
    if (!readRecord(context, kPlayerRecordSize)) return;
    sPoints loc;
    // Two 16-bit coordinates, at 153 and 155, close the 157-byte record.
    loc.x = m_record.getU16(kLocationOffset);
    loc.y = m_record.getU16(kLocationOffset + 2);
    setLoc(loc);
}

int Actor::getPlayerProp(int id) {
    const int offset = findRecordField(kPlayerFields, id, RecordField::kRead);
    return offset >= 0 ? m_record.getInt(offset) : Actor::getPropNum(id);
}

void Actor::setPlayerProp(int id, int value) {
    const int offset = findRecordField(kPlayerFields, id, RecordField::kWrite);
    if (offset < 0) return Actor::setPropNum(id, value);
    // setInt ignores fields outside the buffer, so without this a write before the first record
    // would be lost.
    m_record.ensureSize(recordSize());
    m_record.setInt(offset, value);
    // Repeats the life message of playerCreateToMap, keeping an existing map item current.
    if (id == 2) MapItemLink::sendInt(getMapItem(), 1, 6, value);
}

void Actor::playerCreateToMap(sPoints loc) {
    if (!getMapItem()) {
        IMapItem* item = MapItemLink::createItem(2, 0);
        if (!item) return;
        setMapItem(item);
        item->setData(this);
    }
    int look[6];
    lookRecord(look);
    MapItemLink::sendData(getMapItem(), 0, 1, look);
    MapItemLink::sendData(getMapItem(), 1, 1, &loc);
    MapItemLink::sendInt(getMapItem(), 1, 3, m_record.getInt(kSideOffset));
    MapItemLink::sendInt(getMapItem(), 1, 6, m_record.getInt(kLifeOffset));
}

void Actor::playerDestroy() {
    removeMapItem();
}
