/*
 * Holds the state of a monster or robot in a fixed-size record and mirrors it to the item that
 * shows it on the map. setPublicContext() fills the whole record, setPropNum() changes one field,
 * and both send values on when a map item exists. CreateToMap() makes that item on first use and
 * starts it from the record as it then stands. Config rows add what is not taken from the record:
 * speed, looks and the base values that decide the number colours.
 */
#include "Game/Model/Objects/Monster.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/RobotInfo.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Net/StrCode.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Property id, byte offset, access. The constants below repeat some of these offsets (property 2
// is kLifeOffset, 202 kAttackOffset, 10 kSideOffset, 217 kFighterOffset), so a layout change must
// touch both.
const RecordField kMonsterFields[] = {
    {201, 0, RecordField::kRead},       {2, 36, RecordField::kReadWrite},   {3, 40, RecordField::kReadWrite},
    {202, 48, RecordField::kReadWrite},     {10, 52, RecordField::kReadWrite},  {217, 56, RecordField::kReadWrite},
    {221, 60, RecordField::kReadWrite}, {216, 68, RecordField::kReadWrite}, {14, 72, RecordField::kReadWrite},
    {15, 76, RecordField::kReadWrite},  {223, 80, RecordField::kReadWrite}, {215, 84, RecordField::kReadWrite},
};

constexpr int kLifeOffset = 36;
constexpr int kAttackOffset = 48;
constexpr int kSideOffset = 52;
constexpr int kFighterOffset = 56;
constexpr int kLocationOffset = 64;

constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;

ConfigDataCenter* centre() {
    return ConfigDataCenter::current();
}

}  // namespace

Monster* Monster::create() {
    return eng::initAndAutorelease(new Monster(), &Monster::init);
}

Monster::Monster() {
    setThingClass(THING_CLASS_MONSTER);
    // setPropNum() writes without sizing the record, so it needs its full size from the start.
    m_record.ensureSize(kRecordSize);
}

Monster::~Monster() {
    eng::safeRelease(m_pName);
}

MonsterInfo* Monster::monsterRow() const {
    return centre() ? centre()->getMonsterInfoOf(getMonsterID()) : nullptr;
}

void Monster::setName(std::string name) {
    eng::safeAssign(m_pName, eng::String::create(name));
}

void Monster::SetPropStr(int id, std::string text) {
    if (id != 1) return Creature::SetPropStr(id, text);
    TraslateToUTF8(text);
    setName(text);
}

int Monster::getPropNum(int id) {
    const int offset = findRecordField(kMonsterFields, id, RecordField::kRead);
    return offset >= 0 ? m_record.getInt(offset) : Creature::getPropNum(id);
}

void Monster::sendAttack(MonsterInfo* row) {
    const int attack = m_record.getInt(kAttackOffset);
    MapItemLink::sendInt(getMapItem(), 1, 4, attack);
    if (row) {
        // Against a row attack of 10, an attack of 12 is green, 8 red and 10 white; without a row
        // only the number is sent.
        const int colour = attack > row->m_iAttack ? kGreen : attack < row->m_iAttack ? kRed : kWhite;
        MapItemLink::sendInt(getMapItem(), 1, 5, colour);
    }
}

void Monster::sendLifeColour(MonsterInfo* row) {
    // Life at or below the row's value stays white, so there is no red for a wounded monster.
    if (row) MapItemLink::sendInt(getMapItem(), 1, 7, m_record.getInt(kLifeOffset) > row->m_iHP ? kGreen : kWhite);
}

void Monster::setPropNum(int id, int value) {
    const int offset = findRecordField(kMonsterFields, id, RecordField::kWrite);
    if (offset < 0) return Creature::setPropNum(id, value);
    // Stored before anything is sent, because sendAttack() and sendLifeColour() read the record,
    // not value.
    m_record.setInt(offset, value);
    if (!getMapItem()) return;
    switch (id) {
    case 2:
        // A negative life stays in the record but is not sent to the map item.
        if (value < 0) break;
        MapItemLink::sendInt(getMapItem(), 1, 6, value);
        if (getRobotID() == 0) sendLifeColour(monsterRow());
        break;
    case 10:
        MapItemLink::sendInt(getMapItem(), 1, 3, value);
        break;
    case 202:
        sendAttack(monsterRow());
        break;
    default:
        break;
    }
}

void Monster::setPublicContext(ByteArray* context) {
    if (!m_record.readFrom(context, kRecordSize)) {
        eng::log("monster record cut short");
        return;
    }
    sPoints loc;
    loc.x = m_record.getU16(kLocationOffset);
    loc.y = m_record.getU16(kLocationOffset + 2);
    setLoc(loc);
    if (getMapItem()) {
        MonsterInfo* row = monsterRow();
        // Speed, attack and colours go out only for a nonzero fighter field with a known row;
        // otherwise the item gets just the life number.
        if (m_record.getInt(kFighterOffset) != 0 && row) {
            MapItemLink::sendInt(getMapItem(), 1, 2, row->m_iSpeed / 2);
            const int attack = m_record.getInt(kAttackOffset);
            MapItemLink::sendInt(getMapItem(), 1, 4, attack);
            MapItemLink::sendInt(getMapItem(), 1, 6, m_record.getInt(kLifeOffset));
            MapItemLink::sendInt(getMapItem(), 1, 5,
                                 attack > row->m_iAttack ? kGreen : attack < row->m_iAttack ? kRed : kWhite);
            sendLifeColour(row);
        } else {
            MapItemLink::sendInt(getMapItem(), 1, 6, m_record.getInt(kLifeOffset));
        }
    }
    // The record's name is set first, so it stands when a robot has no config row or an empty name
    // there.
    setName(m_record.getText(kNameOffset, kNameWidth));
    if (getRobotID() != 0 && centre()) {
        RobotInfo* robot = centre()->getRobotInfoOfID(getRobotID());
        if (robot && robot->getName() && robot->getName()->length() > 0)
            setName(TraslateUTF8_GBK(robot->getName()->getCString()));
    }
}

void Monster::CreateToMap(sPoints loc) {
    if (getRobotID() != 0)
        CreateToMapRobot(loc);
    else
        CreateToMapMonster(loc);
}

void Monster::CreateToMapMonster(sPoints loc) {
    MonsterInfo* row = monsterRow();
    if (!getMapItem()) {
        IMapItem* item = MapItemLink::createItem(1, 0);
        if (!item) return;
        setMapItem(item);
        item->setData(this);
        // The animation is sent only when the item is made; a later call reuses the item and
        // repeats just the sends below.
        if (row && row->getstrAnimation()) MapItemLink::sendText(item, 0, 1, row->getstrAnimation()->str());
    }
    // This points at the method's own parameter, so the receiver must copy the position and not
    // keep the pointer.
    MapItemLink::sendData(getMapItem(), 1, 1, &loc);
    MapItemLink::sendInt(getMapItem(), 1, 3, m_record.getInt(kSideOffset));
    if (row) MapItemLink::sendInt(getMapItem(), 1, 2, row->m_iSpeed / 2);
    if (m_record.getInt(kFighterOffset) != 0) {
        sendAttack(row);
        MapItemLink::sendInt(getMapItem(), 1, 6, m_record.getInt(kLifeOffset));
        sendLifeColour(row);
    } else {
        MapItemLink::sendInt(getMapItem(), 1, 6, m_record.getInt(kLifeOffset));
    }
    if (row && row->getAura() && row->getAura()->length() >= 2)
        MapItemLink::sendText(getMapItem(), 13, 0, row->getAura()->str());
}

void Monster::CreateToMapRobot(sPoints loc) {
    RobotInfo* robot = centre() ? centre()->getRobotInfoOfID(getRobotID()) : nullptr;
    // A monster can appear without its row, but a robot's look comes from config, so without a row
    // no item is made or updated.
    if (!robot) return;
    if (!getMapItem()) {
        IMapItem* item = MapItemLink::createItem(2, 0);
        if (!item) return;
        setMapItem(item);
        const int* showRes = robot->getShowRes();
        // Six ints in fixed order: m_iSex, m_iOcc, then four show resources, so getShowRes() must
        // supply at least four.
        int look[6] = {robot->m_iSex, robot->m_iOcc, showRes[0], showRes[1], showRes[2], showRes[3]};
        MapItemLink::sendData(item, 0, 1, look);
    }
    getMapItem()->setData(this);
    MapItemLink::sendData(getMapItem(), 1, 1, &loc);
    MapItemLink::sendInt(getMapItem(), 1, 3, m_record.getInt(kSideOffset));
}

void Monster::destroy() {
    die();
    removeMapItem();
}
