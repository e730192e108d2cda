/*
 * Feeds hand-built records to equipment, potions and scrolls and checks the fields they read, the
 * names taken from their table rows and the expiry of timed equipment. A goods object needs its
 * goods id before doCreate, because the id finds the row.
 */
#include <memory>

#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/CWarrant.h"
#include "Net/ByteArray.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::ThingTest;

class GameGoodsTest : public ThingTest {
protected:
    void TearDown() override {
        // The expiry test freezes the clock, which is shared by the whole process, so real time is
        // restored after each test.
        eng::Clock::useSystemTime();
        ThingTest::TearDown();
    }
};

TEST_F(GameGoodsTest, GoodsReadTheirRecordsAndTakeTheirNameFromTheRow) {
    // The record is 40 bytes: number, bind flags and end time, ten 16-bit effects, then smelt
    // level and slots left. Effects from 60000 up do not fit a signed 16-bit value, so a sign
    // error would show.
    MessageBuilder equipment;
    equipment.u32(1).u32(0x5).u32(0);
    for (int i = 0; i < 10; ++i) equipment.u16(static_cast<uint16_t>(60000 + i));
    equipment.u32(7).u32(2);
    auto context = body(equipment);
    CEquipment* sword = CEquipment::create();
    sword->setGoodsID(4001);
    sword->setPrivateContext(context.get());
    ASSERT_TRUE(sword->doCreate());
    EXPECT_EQ(sword->getName()->str(), "Sample sword");
    EXPECT_EQ(sword->getNumber(), 1u);
    EXPECT_EQ(sword->getEffect(0), 60000);
    EXPECT_EQ(sword->getEffect(9), 60009);
    // An index outside 0 to 9 gives 0.
    EXPECT_EQ(sword->getEffect(10), 0);
    EXPECT_EQ(sword->getEffect(-1), 0);
    EXPECT_EQ(sword->getSmeltLevel(), 7u);
    EXPECT_EQ(sword->getSlotLeft(), 2u);
    EXPECT_EQ(sword->getThingClass(), 3u);
    EXPECT_TRUE(sword->getBindFlag(0x1));
    EXPECT_TRUE(sword->getBindFlag(0x5));
    // Every bit of the mask must be set: 0x5 & 0x3 is 0x1, which is not 0x3.
    EXPECT_FALSE(sword->getBindFlag(0x3));
    EXPECT_FALSE(sword->getUseLock());
    EXPECT_TRUE(sword->canEquip(nullptr, 0));

    auto potionRecord = body(MessageBuilder().u32(20).u32(0).u32(9).u32(3));
    CMedicament* potion = CMedicament::create();
    potion->setGoodsID(4002);
    potion->setPublicContext(potionRecord.get());
    ASSERT_TRUE(potion->doCreate());
    EXPECT_EQ(potion->getNumber(), 20u);
    EXPECT_EQ(potion->getThirdValue(), 9u);
    EXPECT_EQ(potion->getUseNub(), 3u);

    auto scrollRecord = body(MessageBuilder().u32(2).u32(1).u32(4));
    CWarrant* scroll = CWarrant::create();
    scroll->setGoodsID(4003);
    scroll->setPrivateContext(scrollRecord.get());
    ASSERT_TRUE(scroll->doCreate());
    EXPECT_EQ(scroll->getName()->str(), "Sample rune scroll");
    EXPECT_EQ(scroll->getThirdValue(), 4u);

    // No row: nothing made. Short record: nothing read.
    CWarrant* unknown = CWarrant::create();
    unknown->setGoodsID(9999);
    EXPECT_FALSE(unknown->doCreate());
    eng::LogCapture log;
    // The record has 8 of the 12 bytes a scroll needs. The length is checked before reading, so
    // the position stays at 0, the number stays 0 and one line is logged.
    auto cut = body(MessageBuilder().u32(2).u32(1));
    unknown->setPrivateContext(cut.get());
    EXPECT_EQ(unknown->getNumber(), 0u);
    EXPECT_EQ(cut->getPosition(), 0);
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(GameGoodsTest, TimedEquipmentExpiresOnceItsEndTimeHasPassed) {
    // The clock counts microseconds, the end times seconds.
    eng::Clock::setTestTime(1700000000LL * 1000000LL);
    struct Case {
        unsigned int endTime;
        bool expired;
    };
    // An end time of 0 means no limit. 0xFFFFFFFF must be compared unsigned; as a signed value it
    // would be -1 and look long past.
    for (const Case& c : {Case{0, false}, Case{1699999999u, true}, Case{1700000001u, false}, Case{0xFFFFFFFFu, false}}) {
        MessageBuilder record;
        record.u32(1).u32(0).u32(c.endTime).raw(std::string(20, '\0')).u32(0).u32(0);
        auto context = body(record);
        CEquipment* equipment = CEquipment::create();
        equipment->setPrivateContext(context.get());
        EXPECT_EQ(equipment->getEndTime(), c.endTime);
        EXPECT_EQ(equipment->isExpire(), c.expired) << c.endTime;
    }
}

}  // namespace
