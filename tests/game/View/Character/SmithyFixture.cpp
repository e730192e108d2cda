/*
 * Builds the world the smithy tests run in: table rows for goods, recipes and stone offers,
 * pictures, a hero with properties, and a client connected to a scripted local server. SetUp must
 * load the hero and create the app before it connects, because connecting pumps the app. Requests
 * are then read from the current server through seen_, the position up to which its frames have
 * been consumed. serverSends swaps in a new server to deliver messages, and connectTo restarts
 * that position for it. TearDown unbinds the commands and closes the proxy before the app and
 * server go.
 */
#include "game/View/Character/SmithyFixture.h"

#include "Game/Config/Goods/PeiFangConfig.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "game/Model/Objects/ThingFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "facade/Facade.h"
#include "support/SentRequests.h"

namespace smithy {

namespace {

// Builds one row by column position, so the order of the values must match the table. The name
// goes in unescaped and must not contain a single quote. For example, the sword passes sub-class
// 1, rank 2, type 1 and pile 1, and takes the default price of 10.
std::string goodsRow(int id, const char* name, int subClass, int rank, int type, int pile = 99, int price = 10) {
    return "INSERT INTO Goods VALUES ('" + std::to_string(id) + "', '" + name + "', '" + std::to_string(subClass) +
           "', '0', '1', '" + std::to_string(pile) + "', '" + std::to_string(price) + "', '1', '" +
           std::to_string(rank) + "', '0', '0', '0', 'about it', '', '', '', '" + std::to_string(type) + "');";
}

}  // namespace

std::string SmithyFixture::moreSql() const {
    // Stones and scrolls are type 3 and stack, to 99 and 20; equipment and runes are type 1 with a
    // pile of 1. The scroll prices differ (300, 900, 100), so a price shown on screen tells which
    // scroll it belongs to.
    std::string sql = goodsRow(kStone1, "Stone I", 1, 1, 3) + goodsRow(kStone2, "Stone II", 1, 2, 3) +
                      goodsRow(kStone3, "Stone III", 1, 3, 3) + goodsRow(kStone4, "Stone IV", 1, 4, 3) +
                      goodsRow(kSword, "Sword", 1, 2, 1, 1) + goodsRow(kGreatSword, "Great sword", 1, 3, 1, 1) +
                      goodsRow(kRecipeScroll, "Fire recipe", 2, 2, 3, 20, 300) +
                      goodsRow(kRareScroll, "Ice recipe", 2, 4, 3, 20, 900) +
                      goodsRow(kLostScroll, "Lost recipe", 2, 2, 3, 20, 100) +
                      goodsRow(kFireRune, "Fire rune", 10, 2, 1, 1) + goodsRow(kIceRune, "Ice rune", 10, 4, 1, 1);
    sql += "INSERT INTO Equipment (Equipment_goodsID, Equipment_maxStarNum, Equipment_effect1, "
           "Equipment_compundEquipID, Equipment_compundBaseRate, Equipment_validDate, Equipment_skillCardID) VALUES "
           "('6101', '19', '11', '6102', '2500', '0', '0'), ('6102', '25', '12', '0', '3000', '0', '0'), "
           "('6301', '0', '11', '0', '0', '0', '0'), ('6302', '0', '12', '0', '0', '0', '0');";
    // This table and the two below are emptied first, so tests can count on exactly the rows
    // inserted here.
    sql += "DELETE FROM QiangHua;";
    for (int level = 0; level < 20; ++level)
        sql += "INSERT INTO QiangHua VALUES ('" + std::to_string(level) + "', '1000,2500,4000,6000', '11,12');";
    // Offer 71 is inserted before 70 on purpose for the sorting check: the last column holds the
    // sort index, which gives 70, 71, 72, 73. The prices 20, 5, 60 and 90 are all different, so a
    // total identifies its offer.
    sql += "DELETE FROM tradecityconfig;"
           "INSERT INTO tradecityconfig VALUES ('71', '1', '6002', '1', '1', '20', '50', '1', '0', '1', '0', '2');"
           "INSERT INTO tradecityconfig VALUES ('70', '1', '6001', '1', '1', '5', '50', '1', '0', '1', '0', '1');"
           "INSERT INTO tradecityconfig VALUES ('72', '1', '6003', '1', '1', '60', '50', '1', '0', '1', '0', '3');"
           "INSERT INTO tradecityconfig VALUES ('73', '2', '6004', '1', '1', '90', '50', '1', '0', '1', '0', '4');";
    // Recipe 31 makes rune 6301 from scroll 6201, and recipe 32 makes 6302 from 6202. Scroll 6203
    // has no row, which is what makes it the scroll without a recipe.
    sql += "DELETE FROM PeiFang;"
           "INSERT INTO PeiFang VALUES ('31', '6301', '6201', '15', '900');"
           "INSERT INTO PeiFang VALUES ('32', '6302', '6202', '40', '901');";
    // Each text is "T" followed by its id, such as "T30260", so a label on screen can be traced
    // back to its string id.
    for (int id : {30260, 30449, 30456, 30459, 30460, 30461, 30462, 30463, 30464, 30465, 30466, 30518, 10123, 10124})
        sql += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', 'T" + std::to_string(id) + "', '');";
    return sql;
}

void SmithyFixture::setProp(int id, int value) { Hero::getInstance()->setPropNum(id, value); }

void SmithyFixture::SetUp() {
    GoodsScreenFixture::SetUp();
    // The recipe config is a singleton. Destroying it here and again in TearDown keeps an instance
    // filled from another test's tables from being used.
    PeiFangConfig::destroyInstance();
    struct Picture {
        const char* name;
        int width;
        int height;
    };
    for (const Picture& p : {Picture{"Energy_goumaijinglikuang.png", 480, 360}, Picture{"tower_button_goumai.png", 120, 50},
                             Picture{"tower_icon_add.png", 40, 40}, Picture{"tower_icon_sub.png", 40, 40},
                             Picture{"castle_icon_gold.png", 24, 24}, Picture{"castle_icon_silver.png", 24, 24},
                             Picture{"castle_icon_crystal.png", 24, 24}, Picture{"Character_FrameBoxA.png", 76, 76},
                             Picture{"SmithStore_Bg.jpg", 960, 640}, Picture{"task_btn_close_n.png", 60, 60},
                             Picture{"SmithStore_QiangHua_BtnA.png", 130, 50}, Picture{"SmithStore_QiangHua_BtnB.png", 130, 50},
                             Picture{"SmithStore_HeCheng_BtnA.png", 130, 50}, Picture{"SmithStore_HeCheng_BtnB.png", 130, 50},
                             Picture{"SmithStore_bqduanzao_1.png", 130, 50}, Picture{"SmithStore_bqduanzao_2.png", 130, 50},
                             Picture{"SmithStore_QiangHua_Btn.png", 140, 56}, Picture{"SmithStore_HeCheng_Btn.png", 140, 56},
                             Picture{"SmithStore_DuanZao_Btn.png", 140, 56}, Picture{"SmithStore_goumaicailiao.png", 120, 40},
                             Picture{"SmithStore_fuwenzhizaodi.png", 150, 165}, Picture{"SmithStore_pinzhi_1.png", 60, 40},
                             Picture{"SmithStore_pinzhi_2.png", 60, 40}, Picture{"SmithStore_pinzhi_3.png", 60, 40},
                             Picture{"SmithStore_pinzhi_4.png", 60, 40}, Picture{"MoneyIcon_shuijing.png", 24, 24},
                             Picture{"SmithStore_SelectCancel.png", 32, 32}, Picture{"SmithStore_Select.png", 32, 32}})
        addPicture(p.name, p.width, p.height);
    equipment_ = containers()->CreateContainer(kEquipId, 75, true, true, 0);
    // Level 5, the container ids (read-only properties 103 and 104 at record offsets 141 and 145).
    std::unique_ptr<ByteArray> record = thingtest::ThingTest::body(
        thingtest::ThingTest::heroRecord({{29, 5}, {141, static_cast<int>(kEquipId)}, {145, static_cast<int>(kBagId)}}));
    // The record stays owned by this function and is freed when SetUp returns. The properties
    // below are set after it is loaded, so theirs are the values that stand: 62 is the gold and 94
    // the smithy level, which tests change as needed.
    Hero::getInstance()->setPrivateContext(record.get());
    setProp(62, 1000);
    setProp(84, 2000);
    setProp(99, 300);
    setProp(94, 0);
    app_.reset(new testsupport::TestGameApp());
    proxy_ = new HSocketProxy();
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->registerProxy(proxy_);
    // The facade is given the addresses of members of this fixture, so TearDown has to remove the
    // commands before the fixture is destroyed.
    facade->registerCommand(HWorkSkillCommand::NAME, &workSkill_);
    facade->registerCommand(HMainActionCommand::NAME, &action_);
    facade->registerCommand(HContainerCommand::NAME, &container_);
    server_.reset(new testsupport::FixtureGameServer());
    server_->accept();
    server_->wait(60000);
    // A failed connection ends this SetUp and makes the test fail without running its body;
    // TearDown still runs.
    ASSERT_TRUE(connectTo(server_.get())) << "no connection";
}

// Starts the server before asking for its port, then pumps the app until the first frame has
// arrived. That frame belongs to connecting, so seen_ starts at 1 and sent() does not report it.
// Returns false when the frame never comes.
bool SmithyFixture::connectTo(testsupport::FixtureGameServer* server) {
    server->start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server->port());
    proxy_->connect();
    seen_ = 1;
    return testsupport::sent::pumpUntil([this] { app_->pump(); }, [server] { return server->frameCount() >= 1; });
}

bool SmithyFixture::serverSends(const std::vector<testsupport::MessageBuilder>& messages,
                                const std::function<bool()>& done) {
    auto next = std::make_unique<testsupport::FixtureGameServer>();
    next->accept();
    std::vector<std::string> frames;
    for (const testsupport::MessageBuilder& message : messages) frames.push_back(message.bytes());
    // The whole script, accept, send and wait, is laid down before connectTo starts the server.
    next->sendFrames(frames);
    next->wait(60000);
    if (!connectTo(next.get())) return false;
    // The old server is kept until the client has connected to the new one. The swap comes before
    // the pumping, so requests sent while waiting for done are already looked up on the new
    // server.
    server_ = std::move(next);
    return testsupport::sent::pumpUntil([this] { app_->pump(); }, done);
}

void SmithyFixture::TearDown() {
    mvc::Facade::getInstance()->removeCommand(HWorkSkillCommand::NAME);
    mvc::Facade::getInstance()->removeCommand(HMainActionCommand::NAME);
    mvc::Facade::getInstance()->removeCommand(HContainerCommand::NAME);
    if (proxy_) proxy_->doClosed();
    // The pointer is cleared without a delete here; the proxy was handed to the facade in SetUp.
    proxy_ = nullptr;
    GoodsScreenFixture::TearDown();
    HConfig::destroyInstance();
    app_.reset();
    server_.reset();
    PeiFangConfig::destroyInstance();
}

std::vector<std::string> SmithyFixture::sent(std::size_t count) {
    return testsupport::sent::since(*server_, seen_, count);
}

::testing::AssertionResult SmithyFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(proxy_, *server_, seen_);
}

testsupport::MessageBuilder SmithyFixture::workSkill(uint16_t operation) {
    return testsupport::MessageBuilder::message(5, 5).u32(0x80000010u).u16(4163).u16(operation);
}

testsupport::MessageBuilder SmithyFixture::containerSlot(unsigned int container, unsigned int uid, int location) {
    // The size field follows the container id: 75 for the equipment container, as created in
    // SetUp, and 30 for any other id.
    return testsupport::MessageBuilder::message(5, 7).u16(4).u32(container).u32(container == kEquipId ? 75 : 30)
        .u32(uid).i32(location).i32(0).u32(0);
}

// Runs exactly count frames; a count of 0 or less runs none.
void SmithyFixture::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

}  // namespace smithy
