#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Shop/LivelyItemInfo.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Hall/HActiveLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Teach/TipSupport.h"
#include "game/View/Cards/FusionRoomFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;

namespace {

// Items in table order 3, 1, 2, 5, 41, 0 (the panel sorts them by index) and prizes by points 90, 20, 70,
// 50 (sorted 20, 50, 70, 90). The hero's shown level is 3.
const char* const kRows =
    "DELETE FROM livelyconfig; DELETE FROM livelyprize;"
    "INSERT INTO livelyconfig VALUES ('3', '103', '3', '5', '1', 'Clear three stages', '10', '1'),"
    " ('1', '101', '1', '4', '1', 'Send a port expedition', '10', '1'),"
    " ('2', '102', '2', '3', '0', 'Win an arena battle', '5', '1'),"
    " ('5', '105', '5', '2', '1', 'Climb the tower', '10', '30'),"
    " ('41', '141', '6', '1', '1', 'Spend gold', '20', '1'),"
    " ('0', '100', '7', '1', '1', 'Log in', '5', '1');"
    "INSERT INTO livelyprize VALUES"
    " ('4', '90', '1','0','9', '1','0','9', '2','0','40', '1','0','4000', '1','0','9', '1','0','9', '1','0','9', '1','0','9'),"
    " ('1', '20', '1','0','9', '1','0','9', '1','0','500', '3','5101','1', '1','0','9', '1','0','9', '1','0','9', '1','0','9'),"
    " ('3', '70', '1','0','9', '1','0','9', '2','0','20', '1','0','3000', '1','0','9', '1','0','9', '1','0','9', '1','0','9'),"
    " ('2', '50', '1','0','9', '1','0','9', '2','0','10', '1','0','2000', '1','0','9', '1','0','9', '1','0','9', '1','0','9');";

// Key and shown text. The spaces at the ends count, because the panel joins pieces: "Activity " +
// 20 + " needed" gives "Activity 20 needed", and "%d points" filled with 350 gives "350 points".
const char* const kTexts[][2] = {{"Finished", "Done"},          {"ActiveDegree", "Activity "},
                                 {"Need", " needed"},           {"ActiveReceive", "%d points"},
                                 {"ActiveReceived", "Received"}, {"Receive", "Receive"},
                                 {"Begin", "Go"},               {"AlchemyOpen", "open"}};

// What the hall does with the panel: redraws the open one on every record, asks for today's prize with
// the prizes taken + 1, and keeps the boxes and items pressed.
class HallStandIn : public mvc::Mediator, public HActiveLayerDelegate {
public:
    static constexpr const char* NAME = "TestActiveHall";
    HallStandIn() : mvc::Mediator(NAME) {}
    std::vector<std::string> listNotificationInterests() override { return {"UPDATE_ACTOR_ACTIVE"}; }
    // Copies the record, since the body belongs to the sender, and gives the panel the copy. The
    // count goes up in the same call as the redraw, so a test that waited for a higher count can
    // look at the new nodes. An empty body is ignored and does not count.
    void handleNotification(mvc::Notification* note) override {
        auto* record = static_cast<ActorActiveVO*>(note->getBody());
        if (!record) return;
        held = *record;
        ++records;
        if (HActiveLayer* panel = HActiveLayer::openPanel()) panel->updateActiveUI(&held);
    }
    void onBox(int tag) override { boxes.push_back(tag); }
    void onPrize() override {
        auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
        // values[3] is the number of daily prizes already taken, so with 2 taken the request names
        // prize 3. It reads the held copy, which means that a record given straight to the panel
        // does not change what is asked for.
        socket->sendRequestActorActiveTodayPrize(held.values[3] + 1);
    }
    void onOpenTask(int index) override { tasks.push_back(index); }

    // Zeroed at the start; it is meaningful once records is above 0, which open() checks before
    // using it.
    ActorActiveVO held{};
    int records = 0;
    std::vector<int> boxes;
    std::vector<int> tasks;
};

// Builds the server's record: week points, boxes taken, day points, prizes taken, the claimed
// count, then the item values. The count is separate from the values so that a test can claim ten
// and send three. Points go out as 16 bits, because 600 would not fit in a byte; the other numbers
// must stay within 0 to 255.
MessageBuilder activeRecord(int week, int boxes, int day, int prizes, int count, const std::vector<int>& values) {
    MessageBuilder m = MessageBuilder::message(5, 5).u32(0x80000010u).u16(4393).u8(1);
    m.u16(static_cast<uint16_t>(week)).u8(static_cast<uint8_t>(boxes)).u16(static_cast<uint16_t>(day));
    m.u8(static_cast<uint8_t>(prizes)).u8(static_cast<uint8_t>(count));
    for (int v : values) m.u8(static_cast<uint8_t>(v));
    return m;
}

class GameActiveLayer : public cardtest::FusionRoomFixture {
protected:
    void SetUp() override {
        FusionRoomFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before its results are used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(execSql(kRows));
        ASSERT_TRUE(cardtest::addLocalizedTexts(pictures(), kTexts));
        struct Picture {
            const char* name;
            int width;
            int height;
            uint8_t grey;
        };
        const Picture pictures[] = {
            {"GameHallUI_Activity_Bg.jpg", 960, 640, 50},
            {"GameHallUI_Activity_huoyuedurenwudi.png", 390, 92, 90},
            {"tower_button_red.png", 110, 44, 160},
            {"GameHallUI_Activity_huoyueduigou.png", 44, 40, 230},
            {"GameHallUI_Activity_zhouhuoyuedu.png", 360, 24, 70},
            {"GameHallUI_Activity_zhouhuoyuedu_2.png", 352, 16, 200},
            {"GameHallUI_Activity_Box1.png", 64, 56, 180},
            {"GameHallUI_Activity_Box2.png", 72, 60, 210},
            {"GameHallUI_Activity_rihuoyuedutiao_1.png", 400, 22, 70},
            {"GameHallUI_Activity_rihuoyuedutiao_2.png", 392, 14, 200},
            {"Character_FrameBoxA.png", 84, 84, 110},
            {"MoneyIcon_yinbida.png", 48, 48, 190},
            {"MoneyIcon_jinbida.png", 48, 48, 240},
            {"dust.jpg", 64, 64, 150},
        };
        // The local array hides the fixture's method of the same name, hence this->pictures() for
        // the folder.
        for (const Picture& p : pictures) writePicture(this->pictures() + "/" + p.name, p.width, p.height, p.grey);
        setProp(34, 2);
        hall_ = new HallStandIn();
        mvc::Facade::getInstance()->registerMediator(hall_);
    }
    void TearDown() override {
        if (HActiveLayer* panel = HActiveLayer::openPanel()) {
            panel->removeUI();
            panel->removeFromParentAndCleanup(true);
        }
        delete mvc::Facade::getInstance()->removeMediator(HallStandIn::NAME);
        FusionRoomFixture::TearDown();
    }

    // Opens the panel as the hall does and takes its one-time tip away (it takes the first touch).
    HActiveLayer* open() {
        HActiveLayer* panel = HActiveLayer::openOnRoot(hall_);
        EXPECT_NE(panel, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so the null case
        // returns by hand and callers assert on the result.
        if (!panel) return nullptr;
        auto* tip = dynamic_cast<HTipTeachLayer*>(panel->getChildByTag(HTipTeachLayer::kTag));
        EXPECT_NE(tip, nullptr);
        if (tip) tip->removeUI();
        panel->updateActiveUI(hall_->records > 0 ? &hall_->held : nullptr);
        run(0.05f);
        return panel;
    }

    // The server sends the record; true once the hall stand-in had it.
    bool serverSends(const MessageBuilder& record) {
        // Taken before the exchange so that earlier records do not satisfy the wait: with 1 held,
        // it ends at 2. The client is expected to send nothing, and no action is made.
        const int before = hall_->records;
        return exchange({}, {record}, [] {}, [this, before] { return hall_->records > before; });
    }

    // The item row of the index (the table lists every row: six rows of 100 in a 404-high view are
    // made as they come into view, so the table is scrolled to the row first).
    eng::Node* row(HActiveLayer* panel, int itemIndex) {
        // Rows are addressed by their place in the sorted list, not by the item's own index: item
        // 41 is section 5 and item 5 is section 4. An index that is not in the list gives null.
        eng::Array* items = panel->getActiveItemArray();
        for (unsigned int section = 0; items && section < items->count(); ++section) {
            auto* item = static_cast<LivelyItemInfo*>(items->objectAtIndex(section));
            if (item->m_IIndex != itemIndex) continue;
            panel->getTable()->setSelectorWithIndthPath(HIndexPath(static_cast<int>(section), 0));
            // Gives the table time to make the row after the jump, before its cell is asked for.
            run(0.3f);
            return panel->getTable()->cellAtIndexPath(HIndexPath(static_cast<int>(section), 0));
        }
        return nullptr;
    }
    static std::string textAt(eng::Node* node, int tag) {
        // A row that was not found yields a text that matches no expected value, so the check
        // fails with a message instead of reading through null.
        return node ? LabelQuery::textOf(node->getChildByTag(tag)) : "<no node>";
    }

    HallStandIn* hall_ = nullptr;
};

TEST_F(GameActiveLayer, ShortRecordsReadMissingProgressAsZero) {
    HActiveLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // Without a record nothing of it is drawn.
    EXPECT_EQ(panel->recordNode(), nullptr);

    // The server claims ten values and sends three.
    ASSERT_TRUE(serverSends(activeRecord(120, 0, 30, 1, 10, {3, 2, 1})));
    ASSERT_NE(panel->recordNode(), nullptr);
    // The count follows the values that really came, not the ten claimed.
    EXPECT_EQ(3, hall_->held.count);
    // Item n reads the n-th value, counted from 1: with 3, 2, 1 sent, item 1 shows 3 and item 3
    // shows 1.
    struct Case {
        int index;
        const char* progress;
    };
    // Index 0 and 41 lie outside every record; 5 outside this one.
    for (const Case& c : std::vector<Case>{{0, "0"}, {1, "3"}, {2, "2"}, {3, "1"}, {5, "0"}, {41, "0"}})
        EXPECT_EQ(c.progress, textAt(row(panel, c.index), HActiveLayer::kItemProgressTag)) << "item " << c.index;
    // Every item is below its maximum.
    EXPECT_EQ("6", textAt(panel->recordNode(), HActiveLayer::kOpenCountTag));
    testsupport::ScreenPicture::save("short-record");

    // A record cut inside its head: every value reads 0.
    ASSERT_TRUE(serverSends(MessageBuilder::message(5, 5).u32(0x80000010u).u16(4393).u8(1).u16(500)));
    // The message ends after the week points, so the remaining fields read 0. The earlier record
    // had 30 day points and 3 for item 1; neither may linger.
    EXPECT_EQ(0, hall_->held.count);
    EXPECT_EQ("500", textAt(panel->recordNode(), HActiveLayer::kWeekPointsTag));
    EXPECT_EQ("0", textAt(panel->recordNode(), HActiveLayer::kDayPointsTag));
    EXPECT_EQ("0", textAt(row(panel, 1), HActiveLayer::kItemProgressTag));

    // A record held by the hall with a count the record cannot hold reads no value past its 40.
    ActorActiveVO wild{};
    // All entries are 1, so a 0 from progressOf can come from its range check alone and not from a
    // stored value.
    for (int& v : wild.entries) v = 1;
    wild.count = 1000;
    EXPECT_EQ(0, HActiveLayer::progressOf(&wild, 41));
    // 40 is the last item a record can hold, however large its count; 0 lies below the first.
    EXPECT_EQ(1, HActiveLayer::progressOf(&wild, 40));
    EXPECT_EQ(0, HActiveLayer::progressOf(&wild, 0));
    EXPECT_EQ(0, HActiveLayer::progressOf(nullptr, 1));
}

TEST_F(GameActiveLayer, ItemRowsShowProgressAndTheirButton) {
    // Sent before the panel exists, so this also covers open() drawing a record the hall already
    // holds.
    ASSERT_TRUE(serverSends(activeRecord(0, 0, 0, 0, 6, {2, 1, 7, 0, 0, 9})));
    HActiveLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    eng::Array* items = panel->getActiveItemArray();
    ASSERT_EQ(6u, items->count());
    std::vector<int> order;
    for (eng::Ref* object : *items) order.push_back(static_cast<LivelyItemInfo*>(object)->m_IIndex);
    // Ordered as numbers, so 5 comes before 41 whatever the order of insertion.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5, 41}), order);

    // What a row must show: the progress text, whether the "Go" button and the check mark exist,
    // and the lock text, empty when the item is open to the hero.
    struct Case {
        int index;
        const char* progress;
        bool begin;
        bool check;
        const char* lock;
    };
    const Case cases[] = {
        {1, "2", true, false, ""},         // in progress, startable
        {2, "1", false, false, ""},        // in progress, not startable: nothing
        {3, "5", false, true, ""},         // 7 of 5: the maximum and the check mark
        {5, "0", false, false, "Lv.30 open"},  // above the hero's level: only the level, although value 5 is 9
    };
    for (const Case& c : cases) {
        eng::Node* cell = row(panel, c.index);
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(c.progress, textAt(cell, HActiveLayer::kItemProgressTag)) << c.index;
        // The button carries the item's index as its tag inside the row's menu, so finding it also
        // proves that it belongs to this item.
        EXPECT_EQ(c.begin, NodeQuery::byTagPath(cell, {HActiveLayer::kItemMenuTag, c.index}) != nullptr) << c.index;
        EXPECT_EQ(c.check, cell->getChildByTag(HActiveLayer::kItemCheckTag) != nullptr) << c.index;
        EXPECT_EQ(c.lock, textAt(cell, HActiveLayer::kItemLockTag).empty() ? "" : textAt(cell, HActiveLayer::kItemLockTag))
            << c.index;
    }
    // Joins two localized texts with the 10 points of item 1's table row; the 4 below is the same
    // row's maximum.
    EXPECT_EQ("Done Activity +10", textAt(row(panel, 1), HActiveLayer::kItemPointsTag));
    EXPECT_EQ("/4", textAt(row(panel, 1), HActiveLayer::kItemMaximumTag));
    // Items 3 is done: five below their maximum.
    EXPECT_EQ("5", textAt(panel->recordNode(), HActiveLayer::kOpenCountTag));

    // Called for its scrolling alone: it brings the first row back into view for the picture.
    row(panel, 0);
    testsupport::ScreenPicture::save("items");
    // "Go" opens the item's place and closes the panel.
    eng::Node* go = NodeQuery::byTagPath(row(panel, 1), {HActiveLayer::kItemMenuTag, 1});
    ASSERT_NE(go, nullptr);
    tapOn(go);
    run(0.05f);
    EXPECT_EQ(std::vector<int>{1}, hall_->tasks);
    EXPECT_EQ(HActiveLayer::openPanel(), nullptr);
}

TEST_F(GameActiveLayer, WeeklyBoxesAndDailyPrizes) {
    HActiveLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // A box is pressable once its points are reached and the boxes before it are taken, until it
    // is taken itself. At 600 points with one taken, the first is received and the second
    // pressable.
    struct Case {
        const char* what;
        int week, boxes;
        bool firstPressable, secondPressable;
        bool firstReceived;
    };
    const Case cases[] = {
        {"349 points", 349, 0, false, false, false},
        {"350 points, none taken", 350, 0, true, false, false},
        {"350 points, one taken", 350, 1, false, false, true},
        {"600 points, one taken", 600, 1, false, true, true},
        {"600 points, both taken", 600, 2, false, false, true},
    };
    for (const Case& c : cases) {
        // A fresh zeroed record per case, given straight to the panel, so the prizes taken stay 0
        // and no prize row can supply the "Received" looked for below.
        ActorActiveVO record{};
        record.values[0] = c.week;
        record.values[1] = c.boxes;
        panel->updateActiveUI(&record);
        eng::Node* node = panel->recordNode();
        // The cast gives null for a missing node as well as for one of another kind, so both boxes
        // are asserted before isEnabled() is called.
        auto box = [node](int i) {
            return dynamic_cast<eng::MenuItemSprite*>(
                NodeQuery::byTagPath(node, {HActiveLayer::kBoxMenuTag, HActiveLayer::kBoxTag + i}));
        };
        ASSERT_NE(box(0), nullptr);
        ASSERT_NE(box(1), nullptr);
        EXPECT_EQ(c.firstPressable, box(0)->isEnabled()) << c.what;
        EXPECT_EQ(c.secondPressable, box(1)->isEnabled()) << c.what;
        EXPECT_EQ(c.firstReceived, LabelQuery::findLabel(node, "Received") != nullptr) << c.what;
        EXPECT_EQ("350 points", textAt(node, HActiveLayer::kBoxTextTag));
        EXPECT_EQ("600 points", textAt(node, HActiveLayer::kBoxTextTag + 1));
    }
    // A pressable box reports its tag.
    ActorActiveVO record{};
    record.values[0] = 600;
    record.values[1] = 1;
    panel->updateActiveUI(&record);
    tapOn(NodeQuery::byTagPath(panel->recordNode(), {HActiveLayer::kBoxMenuTag, HActiveLayer::kBoxTag + 1}));
    EXPECT_EQ(std::vector<int>{HActiveLayer::kBoxTag + 1}, hall_->boxes);

    // Day points 75 with two prizes taken: rows 20 and 50 received, "Receive" on 70, 90 not reached.
    ASSERT_TRUE(serverSends(activeRecord(600, 1, 75, 2, 0, {})));
    eng::Node* node = panel->recordNode();
    auto line = [node](int j) { return node->getChildByTag(HActiveLayer::kPrizeRowTag + j); };
    const char* needs[] = {"Activity 20 needed", "Activity 50 needed", "Activity 70 needed", "Activity 90 needed"};
    for (int j = 0; j < 4; ++j) {
        ASSERT_NE(line(j), nullptr) << j;
        EXPECT_EQ(needs[j], textAt(line(j), HActiveLayer::kPrizeTextTag)) << j;
        eng::Node* text = line(j)->getChildByTag(HActiveLayer::kPrizeTextTag);
        // With 75 points the rows for 20, 50 and 70 are reached and carry a state, and their text
        // sits at 12; the row for 90 has none and its text stays at 0.
        EXPECT_FLOAT_EQ(j < 3 ? 12.0f : 0.0f, text->getPosition().y) << j;
    }
    // The state tag holds either this label or, in the row that can be claimed, a menu with the
    // "Receive" button.
    EXPECT_EQ("Received", textAt(line(0), HActiveLayer::kPrizeStateTag));
    EXPECT_EQ("Received", textAt(line(1), HActiveLayer::kPrizeStateTag));
    EXPECT_EQ(line(3)->getChildByTag(HActiveLayer::kPrizeStateTag), nullptr);
    // The ranger's prizes of the 20 row: 500 silver and the goods in its box.
    EXPECT_NE(LabelQuery::findLabel(line(0), "500"), nullptr);
    EXPECT_NE(LabelQuery::findLabel(line(1), "10"), nullptr);
    testsupport::ScreenPicture::save("activity-degree");

    // "Receive" is disabled at once and asks for prize 3; the server's new record shows it received.
    auto* receive = dynamic_cast<eng::MenuItemSprite*>(
        NodeQuery::byTagPath(line(2), {HActiveLayer::kPrizeStateTag, HActiveLayer::kPrizeButtonTag}));
    ASSERT_NE(receive, nullptr);
    // The final 3 is the prize number, 2 taken plus 1.
    const std::string request = MessageBuilder::message(5, 5).u16(4393).u8(2).u8(3).bytes();
    const int before = hall_->records;
    ASSERT_TRUE(exchange({request}, {activeRecord(600, 1, 75, 3, 0, {})},
                         [this, receive] {
                             tapOn(receive);
                             // Checked right after the tap, before the answer is awaited, so it is
                             // the panel itself that disables the button. The pointer is not used
                             // after the exchange, as the new record redraws the rows; the row is
                             // looked up afresh below.
                             EXPECT_FALSE(receive->isEnabled());
                         },
                         [this, before] { return hall_->records > before; }));
    EXPECT_EQ("Received", textAt(panel->recordNode()->getChildByTag(HActiveLayer::kPrizeRowTag + 2),
                                 HActiveLayer::kPrizeStateTag));
}

TEST_F(GameActiveLayer, TheOneTimeTipReadsOverThePanelAndIsReportedWhenTapped) {
    ASSERT_TRUE(tipteach::addTexts());
    setProp(86, 0x0210);  // milestone 16
    sentUpToMarker();
    // Opened directly, because open() would take away the tip this test is about.
    HActiveLayer* panel = HActiveLayer::openOnRoot(hall_);
    ASSERT_NE(panel, nullptr);
    run(0.05f);
    eng::Node* tip = panel->getChildByTag(HTipTeachLayer::kTag);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(LabelQuery::findByText(tip, tipteach::text(10136)), nullptr);
    testsupport::ScreenPicture::save("tip");
    // The tap lands on the close button's place and only closes the tip.
    eng::Node* close = NodeQuery::findByTag(panel, HActiveLayer::kCloseTag);
    ASSERT_NE(close, nullptr);
    tapOn(close);
    run(0.05f);
    EXPECT_EQ(panel->getChildByTag(HTipTeachLayer::kTag), nullptr);
    // The same panel is still open, so the touch did not pass through the tip to the close button
    // beneath.
    EXPECT_EQ(HActiveLayer::openPanel(), panel);
    EXPECT_EQ(sent(1), (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4336).i32(0x100010).bytes()}));
}

TEST_F(GameActiveLayer, CloseButtonRemovesThePanel) {
    HActiveLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    eng::Node* close = NodeQuery::findByTag(panel, HActiveLayer::kCloseTag);
    ASSERT_NE(close, nullptr);
    // open() has already removed the tip, so this tap reaches the button.
    tapOn(close);
    run(0.05f);
    EXPECT_EQ(HActiveLayer::openPanel(), nullptr);
    // Closing must not be reported to the hall as opening an item.
    EXPECT_TRUE(hall_->tasks.empty());
    // Opened again, the one-time tip does not come back.
    HActiveLayer* again = HActiveLayer::openOnRoot(hall_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getChildByTag(HTipTeachLayer::kTag), nullptr);
}

}  // namespace
