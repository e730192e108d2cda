/*
 * Keeps the local hero behind one process-wide pointer and maps numbered properties to byte
 * offsets in its private record. Reads and writes look the id up in one table and go to Actor when
 * it has no matching entry. setPrivateContext() fills the same record, so a property read
 * afterwards sees the new bytes.
 */
#include "Game/Model/Objects/Hero.h"

namespace {

// Each entry is property id, byte offset and access: property 62 reads the int at offset 257, the
// same bytes getGold() returns, so offsets here must stay in step with the header's getters.
const RecordField kHeroFields[] = {
    {83, 125, RecordField::kReadWrite},  {84, 129, RecordField::kReadWrite},  {86, 137, RecordField::kReadWrite},
    {103, 141, RecordField::kRead},      {104, 145, RecordField::kRead},      {11, 149, RecordField::kReadWrite},
    {93, 153, RecordField::kReadWrite},  {94, 157, RecordField::kReadWrite},  {95, 161, RecordField::kReadWrite},
    {96, 165, RecordField::kReadWrite},  {97, 169, RecordField::kReadWrite},  {98, 173, RecordField::kReadWrite},
    {99, 177, RecordField::kReadWrite},  {100, 181, RecordField::kReadWrite}, {101, 185, RecordField::kReadWrite},
    {102, 189, RecordField::kReadWrite}, {106, 193, RecordField::kReadWrite}, {87, 197, RecordField::kReadWrite},
    {88, 201, RecordField::kReadWrite},  {66, 217, RecordField::kReadWrite},  {67, 221, RecordField::kReadWrite},
    {68, 225, RecordField::kReadWrite},  {69, 229, RecordField::kReadWrite},  {70, 233, RecordField::kReadWrite},
    {71, 237, RecordField::kReadWrite},  {72, 241, RecordField::kReadWrite},  {73, 245, RecordField::kReadWrite},
    {107, 249, RecordField::kReadWrite}, {59, 253, RecordField::kReadWrite},  {62, 257, RecordField::kReadWrite},
    {108, 261, RecordField::kReadWrite},
};

Hero* g_hero = nullptr;

// Holds the hero's reference until the process ends.
struct HeroOwner {
    ~HeroOwner() { eng::safeRelease(g_hero); }
} g_heroOwner;

}  // namespace

Hero* Hero::getInstance() {
    // The constructor stores the object in g_hero itself, so the result of new is not needed here.
    if (!g_hero) new Hero();
    return g_hero;
}

bool Hero::hasInstance() {
    return g_hero != nullptr;
}

Hero::Hero() {
    if (!g_hero) g_hero = this;
}

void Hero::setPrivateContext(ByteArray* context) {
    readRecord(context, kPrivateRecordSize);
}

unsigned char* Hero::getProperty() {
    m_record.ensureSize(kPrivateRecordSize);
    return m_record.data();
}

int Hero::getPropNum(int id) {
    const int offset = findRecordField(kHeroFields, id, RecordField::kRead);
    return offset >= 0 ? m_record.getInt(offset) : Actor::getPropNum(id);
}

void Hero::setPropNum(int id, int value) {
    // Properties 103 and 104 are marked kRead, so a write to them finds no offset and goes to
    // Actor.
    const int offset = findRecordField(kHeroFields, id, RecordField::kWrite);
    if (offset < 0) return Actor::setPropNum(id, value);
    m_record.ensureSize(kPrivateRecordSize);
    m_record.setInt(offset, value);
}
