/*
 * Keeps a character's record as raw bytes and serves numbered properties from it through a table
 * of offsets. Ids the table does not offer for the wanted access go on to Creature. The two names
 * are also kept as string objects, refreshed whenever a record is read.
 */
#include "Game/Model/Objects/Actor.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Each row holds a property id, its byte offset in the record and the access allowed. The offsets
// must agree with the getters in the header: id 33 sits at 29, where getLevel reads.
const RecordField kActorFields[] = {
    {31, 0, RecordField::kRead},       {50, 4, RecordField::kRead},       {32, 25, RecordField::kWrite},
    {33, 29, RecordField::kReadWrite}, {34, 33, RecordField::kReadWrite}, {35, 37, RecordField::kWrite},
    {36, 41, RecordField::kReadWrite}, {3, 45, RecordField::kReadWrite},  {37, 49, RecordField::kReadWrite},
    {40, 53, RecordField::kReadWrite}, {43, 57, RecordField::kReadWrite}, {46, 61, RecordField::kReadWrite},
    {47, 65, RecordField::kReadWrite}, {51, 77, RecordField::kReadWrite}, {53, 81, RecordField::kRead},
    {54, 85, RecordField::kRead},
};

}  // namespace

Actor::Actor() {
    setThingClass(THING_CLASS_ACTOR);
}

Actor::~Actor() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pClanName);
}

bool Actor::readRecord(ByteArray* context, int size) {
    // The buffer takes the class's full record size, even when the message fills only part of it.
    m_record.ensureSize(recordSize());
    // A short message returns before the names are touched, so they keep their earlier values.
    if (!m_record.readFrom(context, size)) {
        eng::log("actor record of %d bytes is cut short", size);
        return false;
    }
    setName(m_record.getText(kNameOffset, kNameWidth));
    setClanName(m_record.getText(kClanNameOffset, kClanNameWidth));
    return true;
}

void Actor::setPublicContext(ByteArray* context) {
    readRecord(context, kPublicRecordSize);
}

int Actor::getPropNum(int id) {
    const int offset = findRecordField(kActorFields, id, RecordField::kRead);
    return offset >= 0 ? m_record.getInt(offset) : Creature::getPropNum(id);
}

void Actor::setPropNum(int id, int value) {
    const int offset = findRecordField(kActorFields, id, RecordField::kWrite);
    if (offset < 0) return Creature::setPropNum(id, value);
    m_record.ensureSize(recordSize());
    m_record.setInt(offset, value);
}

void Actor::SetPropStr(int id, std::string text) {
    if (id != 1) return Creature::SetPropStr(id, text);
    m_record.ensureSize(recordSize());
    m_record.setText(kNameOffset, kNameWidth, text);
    // The name is read back from its 17-byte field, so the string object matches what the record
    // really holds.
    setName(m_record.getText(kNameOffset, kNameWidth));
}

int Actor::getShowRes(int index) const {
    return index >= 0 && index < kShowResCount ? m_iShowRes[index] : 0;
}

void Actor::setShowRes(int index, int value) {
    if (index >= 0 && index < kShowResCount) m_iShowRes[index] = value;
}

void Actor::setName(std::string name) {
    eng::safeAssign(m_pName, eng::String::create(name));
}

void Actor::setClanName(std::string name) {
    eng::safeAssign(m_pClanName, eng::String::create(name));
}

bool Actor::getHasClan() const {
    return m_pClanName && m_pClanName->length() > 0;
}

void Actor::lookRecord(int look[6]) const {
    look[0] = getSex();
    look[1] = getOccupation();
    // The four show values fill look[2] to look[5], behind sex and occupation.
    for (int i = 0; i < kShowResCount; ++i) look[2 + i] = m_iShowRes[i];
}
