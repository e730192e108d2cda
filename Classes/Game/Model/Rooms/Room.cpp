/*
 * Decodes room headers and contexts from server messages into the room classes. Each kind reads
 * the shared header through readHeaderBase() and then its own fields, in exactly the order the
 * message holds them. The field helpers turn a short message into zeros instead of misread values.
 * PVERoom also combines its decoded scene id, level and finish trigger with the configuration to
 * tell whether a next stage is due.
 */
#include "Game/Model/Rooms/Room.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/ThingRecord.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

namespace {

const int kNameBytes = 32;

// A record cut short reads zeros from the first missing field on: a field that does not fit consumes
// what is left, so that no later field is read from its bytes.
bool fits(ByteArray* buffer, int bytes) {
    // With 3 bytes left, a 4-byte field moves the position to the end and yields 0, and a byte
    // field after it also yields 0 instead of picking up one of those 3 bytes.
    if (buffer->leftLength() >= bytes) return true;
    buffer->setPosition(buffer->getLength());
    return false;
}

int byteField(ByteArray* buffer) { return fits(buffer, 1) ? buffer->readByte() : 0; }
int intField(ByteArray* buffer) { return fits(buffer, 4) ? buffer->readInt() : 0; }
std::uint32_t uintField(ByteArray* buffer) { return fits(buffer, 4) ? buffer->readUnsignedInt() : 0; }

}  // namespace

// ---- Room ----------------------------------------------------------------------

Room* Room::create() { return eng::autoreleased(new Room()); }

// Every seat starts as an Integer holding kEmptySeat, so the list has its full length from the
// start and a seat number can be used directly as an index.
Room::Room() {
    eng::Array* seats = eng::Array::createWithCapacity(kSeats);
    for (int i = 0; i < kSeats; ++i) seats->addObject(eng::Integer::create(kEmptySeat));
    setUserList(seats);
}

Room::~Room() {
    eng::safeRelease(name_);
    eng::safeRelease(userList_);
}

void Room::setName(eng::String* name) { eng::safeAssign(name_, name); }

void Room::setUserList(eng::Array* users) { eng::safeAssign(userList_, users); }

// Reads 32 name bytes and four single bytes, 36 in all. Derived headers continue right after them,
// so a change here shifts every kind of room.
void Room::readHeaderBase(ByteArray* buffer) {
    if (!fits(buffer, kNameBytes)) {
        setName(eng::String::create(""));
    } else {
        // The server's EUC-JP, or the UTF-8 a client wrote into its create request; the last byte ends it.
        const char* field = buffer->readData(kNameBytes);
        // At most 31 bytes of the field are taken as text, and a null field gives an empty name.
        setName(eng::String::create(field ? fixedFieldText(field, kNameBytes - 1) : std::string()));
    }
    setHaspassword(byteField(buffer) != 0);
    setCapacityFlag(byteField(buffer));
    setActorNum(byteField(buffer));
    setState(byteField(buffer));
}

void Room::onUpdateRoomHeader(ByteArray* buffer) { (void)buffer; }

void Room::onUpdateRoomContext(ByteArray* buffer) { (void)buffer; }

// ---- PVPRoom -------------------------------------------------------------------

PVPRoom* PVPRoom::create() { return eng::initAndAutorelease(new PVPRoom(), &PVPRoom::init); }

PVPRoom* PVPRoom::initWithRoomID(int roomID) {
    PVPRoom* room = create();
    if (room) room->setRoomID(roomID);
    return room;
}

bool PVPRoom::init() {
    type_ = 0;
    type2_ = 0;
    return true;
}

void PVPRoom::onUpdateRoomHeader(ByteArray* buffer) {
    if (!buffer) return;
    readHeaderBase(buffer);
    setType(byteField(buffer));
}

void PVPRoom::onUpdateRoomContext(ByteArray* buffer) {
    if (!buffer) return;
    // Type2 comes with the context and not the header, so a room known only from a header still
    // has the 0 set by init().
    setMasterUID(uintField(buffer));
    setType2(byteField(buffer));
}

// ---- ActivityRoom --------------------------------------------------------------

ActivityRoom* ActivityRoom::create() { return eng::initAndAutorelease(new ActivityRoom(), &ActivityRoom::init); }

ActivityRoom* ActivityRoom::initWithRoomID(int roomID) {
    ActivityRoom* room = create();
    if (room) room->setRoomID(roomID);
    return room;
}

bool ActivityRoom::init() { return PVPRoom::init(); }

// Replaces the PVP context with seven 4-byte fields, 28 bytes in all. There is no type2 byte here,
// so type2 keeps its initial value unless it is set elsewhere.
void ActivityRoom::onUpdateRoomContext(ByteArray* buffer) {
    if (!buffer) return;
    setMasterUID(uintField(buffer));
    setNextRaceTime(static_cast<int>(uintField(buffer)));
    setWinNub(static_cast<int>(uintField(buffer)));
    setLostNub(static_cast<int>(uintField(buffer)));
    setRound(static_cast<int>(uintField(buffer)));
    setActivityid(static_cast<int>(uintField(buffer)));
    setGroupid(static_cast<int>(uintField(buffer)));
}

// ---- PVERoom -------------------------------------------------------------------

PVERoom* PVERoom::create() { return eng::initAndAutorelease(new PVERoom(), &PVERoom::init); }

PVERoom* PVERoom::initWithRoomID(int roomID) {
    PVERoom* room = create();
    if (room) room->setRoomID(roomID);
    return room;
}

bool PVERoom::init() { return true; }

void PVERoom::onUpdateRoomHeader(ByteArray* buffer) {
    if (!buffer) return;
    readHeaderBase(buffer);
    setSceneID(intField(buffer));
    setLevel(byteField(buffer));
}

void PVERoom::onUpdateRoomContext(ByteArray* buffer) {
    if (!buffer) return;
    setMasterUID(uintField(buffer));
    // The context carries the level again and overwrites the one from the header.
    setLevel(byteField(buffer));
    setFinishTriggerID(intField(buffer));
}

// Returns 1 when the room's finish trigger has type 2 and does not repeat, otherwise 0. The path
// runs from the scene id to the dungeon record, from the level to one of its difficulty entries,
// and from that entry to the scene that owns the trigger. A missing link on the way gives 0.
int PVERoom::getNextGuanKa() {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    FuBensInfo* dungeon = centre ? centre->getFuBensInfo(getSceneID()) : nullptr;
    eng::Array* difficulties = dungeon ? dungeon->getDifficultyIDs() : nullptr;
    if (!difficulties || difficulties->count() == 0) return 0;
    const int last = static_cast<int>(difficulties->count()) - 1;
    // With three difficulties the last index is 2, so a level of 5 becomes 2 and a level of -1
    // becomes 0. The clamped level is stored back, so calling this getter can change the room.
    const int level = std::min(std::max(getLevel(), 0), last);
    setLevel(level);
    // The entry holds a scene id as text, which is converted to a number for the lookup.
    auto* sceneText = dynamic_cast<eng::String*>(difficulties->objectAtIndex(static_cast<std::size_t>(level)));
    if (!sceneText) return 0;
    // The centre cannot be null here, because without it the list of difficulties would have been
    // null and the method would have returned.
    ScenesInfo* scene = centre->getSceneInfo(std::atoi(sceneText->getCString()));
    ITrigger* trigger = scene ? scene->getTrigger(getFinishTriggerID()) : nullptr;
    if (!trigger) return 0;
    if (trigger->getType() != 2) return 0;
    return trigger->getRepeat() ? 0 : 1;
}

// ---- BossRoom ------------------------------------------------------------------

BossRoom* BossRoom::create() { return eng::initAndAutorelease(new BossRoom(), &BossRoom::init); }

BossRoom* BossRoom::initWithRoomID(int roomID) {
    BossRoom* room = create();
    if (room) room->setRoomID(roomID);
    return room;
}

bool BossRoom::init() {
    iHP_ = 0;
    roomBossStatus_ = 0;
    return true;
}

// Only the shared header is read; HWorldBossZoneProxy::roomEntryBytes() counts on that.
void BossRoom::onUpdateRoomHeader(ByteArray* buffer) {
    if (buffer) readHeaderBase(buffer);
}

void BossRoom::onUpdateRoomContext(ByteArray* buffer) {
    if (!buffer) return;
    setMasterUID(uintField(buffer));
    setiHP(intField(buffer));
    setRoomBossStatus(intField(buffer));
    // The list is rebuilt at its fixed size for each context, so nothing from an earlier message
    // survives. If the message ends early, the remaining slots read as zeros.
    mercenaries_.assign(kMercenaries, stMercenariesInfo());
    for (stMercenariesInfo& slot : mercenaries_) {
        slot.first = intField(buffer);
        slot.second = intField(buffer);
    }
}
