/*
 * Implements the shared test fixture: board items and a mediator that turn what they receive into
 * text, a SetUp and TearDown pair around the global game state, and helpers that build hero
 * records. Board items come from a factory installed for the length of one test, so the code under
 * test gets recording items without knowing it.
 */
#include "game/Model/Objects/ThingFixture.h"

#include <cstdint>
#include <cstring>

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/CHeroPartEquip.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Net/ByteArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "support/HeroReset.h"

namespace thingtest {

int RecordingMapItem::onCommand(int command, int kind, void* data) {
    std::string line = std::to_string(command) + "," + std::to_string(kind);
    // What data points to depends on the command, and for command 0 also on the item's type: a
    // type 2 item gets six ints, other types a string. Each branch must match the caller, since a
    // void pointer carries no type.
    const bool text = command == 7 || command == 8 || command == 11 || command == 13 ||
                      (command == 0 && type_ != 2);
    if (text) {
        line += ":" + std::string(data ? static_cast<eng::String*>(data)->getCString() : "<null>");
    } else if (command == 0) {
        int look[6];
        std::memcpy(look, data, sizeof look);
        line += ":{";
        for (int i = 0; i < 6; ++i) line += (i ? "," : "") + std::to_string(look[i]);
        line += "}";
    } else if (command == 1 && kind == 1) {
        uint16_t xy[2];
        std::memcpy(xy, data, sizeof xy);
        line += ":(" + std::to_string(xy[0]) + "," + std::to_string(xy[1]) + ")";
    } else if (command == 1 || command == 12) {
        line += ":" + std::to_string(*static_cast<int*>(data));
    }
    // The HP is read during the call, so the list does not depend on how long the skill object
    // lives.
    if (command == 6 && data) hits.push_back(static_cast<SkillObject*>(data)->getHP());
    commands.push_back(line);
    return command == 11 ? nextHandle_++ : 0;
}

NoteRecorder::NoteRecorder(std::vector<std::string> interests, Probe probe)
    : mvc::Mediator("NoteRecorder" + std::to_string(reinterpret_cast<std::uintptr_t>(this))),
      interests_(std::move(interests)),
      probe_(std::move(probe)) {}

void NoteRecorder::handleNotification(mvc::Notification* note) {
    // The line is stored before the probe runs, so a probe may extend notes.back().
    notes.push_back(note->getName() + "|" + note->getType());
    if (probe_) probe_(note);
}

void ThingTest::SetUp() {
    centre_ = std::make_unique<gameconfig::DataCentre>(extraSql(), true);
    manager_ = std::make_unique<CContainerMgr>();
    MapItemLink::setFactory([this](int type, int kind) -> IMapItem* {
        (void)kind;
        RecordingMapItem* item = RecordingMapItem::create(type);
        items_.push_back(item);
        // The item is created autoreleased; this extra reference keeps it readable through items()
        // until TearDown releases it.
        item->retain();
        return item;
    });
    ThingTable::getInstance()->clear();
    Hero::getInstance();
    testsupport::resetHero();
}

void ThingTest::TearDown() {
    testsupport::resetHero();
    ThingTable::getInstance()->clear();
    mvc::Facade::destroyInstance();
    // The factory captures this fixture, so it has to be removed before the fixture is gone. The
    // pool is drained while the manager and the data centre still exist.
    MapItemLink::setFactory(nullptr);
    for (RecordingMapItem* item : items_) item->release();
    items_.clear();
    eng::AutoreleasePool::getInstance()->drain();
    manager_.reset();
    centre_.reset();
}

NoteRecorder* ThingTest::record(std::vector<std::string> interests, NoteRecorder::Probe probe) {
    auto* recorder = new NoteRecorder(std::move(interests), std::move(probe));
    mvc::Facade::getInstance()->registerMediator(recorder);
    return recorder;
}

std::unique_ptr<ByteArray> ThingTest::body(const testsupport::MessageBuilder& message) {
    const std::string& bytes = message.bytes();
    return std::make_unique<ByteArray>(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), true);
}

testsupport::MessageBuilder ThingTest::heroRecord(const std::vector<std::pair<int, int>>& values) {
    std::string bytes(Hero::kPrivateRecordSize, '\0');
    for (const auto& [offset, value] : values) {
        const uint32_t bits = static_cast<uint32_t>(value);
        // Writes the low byte first: 900 is 0x384 and becomes 84 03 00 00. The offset must leave
        // four bytes before the end of the record.
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(offset + i)] = static_cast<char>(bits >> (8 * i));
    }
    testsupport::MessageBuilder record;
    record.raw(bytes);
    return record;
}

// The record and the UID are set before the parts are created on the hero. A failed assertion
// leaves only this function, and the calling test goes on.
void ThingTest::heroArrives(unsigned int uid, const testsupport::MessageBuilder& record) {
    Hero* hero = Hero::getInstance();
    std::unique_ptr<ByteArray> context = body(record);
    hero->setPrivateContext(context.get());
    hero->setUID(uid);
    IThingPart* parts[] = {CHeroPartPacket::create(), CHeroPartEquip::create(), CardPart::create(),
                           CardManualPart::create(), ClanPart::create()};
    for (IThingPart* part : parts) {
        ASSERT_TRUE(part->create(hero, nullptr));
        hero->addPart(part);
    }
}

}  // namespace thingtest
