/*
 * Builds the world that goods screens need: small pictures on disk, a test database, the
 * configuration centre, a bag, a hero of level 5 and a host layer covering the screen. Tests then
 * add entries, each made as a thing from a binary record, entered in the ThingTable under its UID
 * and referred to by a container slot. SetUp creates these parts in order of dependence, and
 * TearDown takes them apart with the database last.
 */
#include "game/CommonUI/GoodsScreenFixture.h"

#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Net/ByteArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/MessageBuilder.h"
#include "support/NodeQuery.h"

namespace commonui {

namespace {

// The rows refer to each other by ID. Equipment 5006 names card 7001, which leads to skill 3101,
// while 5005 names card 7000, which has no row in this script. Goods 5001 has effect 11 and
// renewal prices 10, 0 and 30; those of 5002 are all 0.
const char* const kSql =
    "INSERT INTO Goods VALUES ('5001', 'Blade', '3', '0', '10', '1', '100', '50', '2', '0', '0', '0', "
    "'a sharp blade', '', '', '', '1');"
    "INSERT INTO Goods VALUES ('5002', 'Helm', '1', '0', '1', '1', '100', '40', '1', '0', '0', '0', 'a helm', "
    "'', '', '', '1');"
    "INSERT INTO Goods VALUES ('5003', 'Potion', '1', '0', '1', '20', '10', '5', '0', '0', '0', '0', "
    "'heals <font color=\"#ff0000\">a lot</font>', '', '', '', '2');"
    "INSERT INTO Goods VALUES ('5004', 'Scroll', '0', '0', '1', '20', '10', '3', '0', '0', '0', '0', 'a recipe', "
    "'', '', '', '3');"
    "INSERT INTO Goods VALUES ('5005', 'Rune', '10', '0', '1', '1', '10', '3', '3', '0', '0', '0', 'a rune', "
    "'', '', '', '1');"
    "INSERT INTO Goods VALUES ('5006', 'Card rune', '10', '0', '1', '1', '10', '3', '3', '0', '0', '0', 'a rune', "
    "'', '', '', '1');"
    "INSERT INTO Equipment (Equipment_goodsID, Equipment_maxStarNum, Equipment_effect1, Equipment_xufei0, "
    "Equipment_xufei1, Equipment_xufei2, Equipment_validDate, Equipment_skillCardID) VALUES "
    "('5001', '9', '11', '10', '0', '30', '0', '0'),"
    "('5002', '0', '0', '0', '0', '0', '0', '0'),"
    "('5005', '0', '0', '0', '0', '0', '0', '7000'),"
    "('5006', '0', '0', '0', '0', '0', '0', '7001');"
    "INSERT INTO Medicament (Medicament_goodsID) VALUES ('5003');"
    "INSERT INTO Effect VALUES ('1', 'type', '11', 'Keen', 'Attack +5', '', '');"
    "INSERT INTO Effect VALUES ('1', 'type', '12', 'Ward', 'Blocks a spell', '', '');"
    "INSERT INTO StringRes VALUES ('20019', 'Choose a period', '');"
    "INSERT INTO StringRes VALUES ('20020', 'Renew', '');"
    "INSERT INTO StringRes VALUES ('40001', 'Expired', '');"
    "INSERT INTO Card (card_name, card_ID, card_resID, card_type, card_quality, card_cdTime, card_monsterID, "
    "card_skillID, card_abilities) VALUES ('Fire rune', '7001', 'fire', '2', '1', '3', '0', '3101', '');"
    "INSERT INTO Skill (skill_ID, skill_skillName, skill_des, skill_lsEffect, skill_jobID) VALUES "
    "('3101', 'Flame', 'Burns a row', '1', '2');";

void writePicture(const std::string& path, int width, int height) {
    // Four bytes per pixel, all set to 200: a 40 by 40 picture takes 6400 bytes. The factors are
    // widened before they are multiplied, so the product is not computed in int.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 200);
    eng::Image* image = eng::Image::create();
    // A failed ASSERT leaves this helper only; the caller goes on with its next statement, with
    // the test marked as failed.
    ASSERT_TRUE(image->initWithRawData(width, height, rgba.data()));
    ASSERT_TRUE(image->saveToFile(path));
}

}  // namespace

void GoodsScreenFixture::SetUp() {
    ScreenFixture::SetUp();
    struct Picture {
        const char* name;
        int width;
        int height;
    };
    for (const Picture& p : {Picture{"tower_alert_background.png", 400, 300},
                             Picture{"Character_FrameInfoBg.png", 400, 500},
                             Picture{"Character_FrameInfoBg_1.png", 400, 500}, Picture{"tower_button_red.png", 120, 50},
                             Picture{"tower_button_close.png", 40, 40}, Picture{"deck_btn_sure.png", 100, 50},
                             Picture{"deck_btn_cancel.png", 100, 50}})
        writePicture(pictures_.path() + "/" + p.name, p.width, p.height);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // Put in front so that these pictures win over files of the same name elsewhere. The cache is
    // purged afterwards because names resolved earlier would keep their old paths.
    paths.insert(paths.begin(), pictures_.path());
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
    HLocalizedStringGetter::reset();
    // Statements from moreSql() run after the fixed rows and can therefore build on them.
    db_ = std::make_unique<testsupport::TestDatabase>(kSql + moreSql());
    ASSERT_TRUE(db_->ok());
    centre_ = new ConfigDataCenter();
    centre_->Create();
    manager_ = std::make_unique<CContainerMgr>();
    bag_ = manager_->CreateContainer(kBagId, 30, true, true, 0);
    // The table is shared by the whole process, so things from an earlier test are dropped before
    // new UIDs are handed out.
    ThingTable::getInstance()->clear();
    setHeroLevel(5);
    host_ = HBaseLayer::create();
    root()->addChild(host_);
    host_->showUI();
    host_->setModeDialog(true, eng::Rect(0.0f, 0.0f, kWidth, kHeight));
}

// Screens go first, as they may still show goods; then the things, the container manager and the
// configuration centre. The pool is drained after the table is cleared and again after the centre
// is released, so that no autoreleased object outlives the database.
void GoodsScreenFixture::TearDown() {
    HLocalizedStringGetter::reset();
    ScreenFixture::TearDown();
    ThingTable::getInstance()->clear();
    eng::AutoreleasePool::getInstance()->drain();
    manager_.reset();
    centre_->release();
    eng::AutoreleasePool::getInstance()->drain();
    db_.reset();
}

// Feeds the level through the same binary record the hero reads elsewhere. The hero is a singleton
// and keeps the value, which is why SetUp sets it anew for every test.
void GoodsScreenFixture::setHeroLevel(int level) {
    std::unique_ptr<ByteArray> record = thingtest::ThingTest::body(thingtest::ThingTest::heroRecord({{29, level}}));
    Hero::getInstance()->setPrivateContext(record.get());
}

IContainerGoods* GoodsScreenFixture::addToBag(unsigned int uid, unsigned int goodsId, int location,
                                              unsigned int number, unsigned int endTime, unsigned int smeltLevel) {
    return addTo(bag_, uid, goodsId, location, number, endTime, smeltLevel);
}

IContainerGoods* GoodsScreenFixture::addTo(IContainer* container, unsigned int uid, unsigned int goodsId,
                                           int location, unsigned int number, unsigned int endTime,
                                           unsigned int smeltLevel) {
    // The thing has to be in the ThingTable first, because CreateGoods is given nothing but its
    // UID.
    makeGoodsThing(uid, goodsId, number, endTime, smeltLevel);
    IContainerGoods* entry = container->CreateGoods(uid, false, 0);
    container->AddGoodsAt(location, entry);
    // Returns what the container now holds in the slot, not the entry passed in, so a caller sees
    // the result of the placement.
    return container->GetGoodsByLocation(location);
}

// Chooses the class and the record layout together, since each class reads its own fields. Goods
// without an info row count as equipment unless they are the potion or the scroll. End time and
// smelt level are written for equipment and ignored otherwise.
void GoodsScreenFixture::makeGoodsThing(unsigned int uid, unsigned int goodsId, unsigned int number,
                                        unsigned int endTime, unsigned int smeltLevel) {
    IGoods* goods = nullptr;
    testsupport::MessageBuilder record;
    GoodsInfo* info = centre_->GetGoodsInfoByID(static_cast<int>(goodsId));
    if (goodsId == kPotion || goodsId == kScroll || (info && info->GetType() != 1)) {
        goods = CMedicament::create();
        record.u32(number).u32(0).u32(0).u32(0);
    } else {
        goods = CEquipment::create();
        // The order and sizes must match what the equipment reads: three numbers, 20 zero bytes
        // and two more numbers, 40 bytes in all.
        record.u32(number).u32(0).u32(endTime).raw(std::string(20, '\0')).u32(smeltLevel).u32(0);
    }
    // The goods ID is set before the record is read and doCreate runs, and the UID before the
    // thing enters the table that is searched by it.
    goods->setGoodsID(goodsId);
    std::unique_ptr<ByteArray> body = thingtest::ThingTest::body(record);
    goods->setPrivateContext(body.get());
    goods->doCreate();
    goods->setUID(uid);
    ThingTable::getInstance()->addThing(goods);
}

void GoodsScreenFixture::addPicture(const std::string& name, int width, int height) {
    writePicture(pictures_.path() + "/" + name, width, height);
    // Needed for pictures added in the middle of a test, when the name may already have been
    // looked up.
    eng::FileUtils::getInstance()->purgeCachedEntries();
}

// Placing a null entry empties the slot; the thing itself stays in the ThingTable.
void GoodsScreenFixture::removeFromBag(int location) { bag_->AddGoodsAt(location, nullptr); }

// Works in world coordinates, so the point can be tapped directly: a box at (900, 580) of 40 by 40
// gives (920, 600).
eng::Point GoodsScreenFixture::centreOf(const eng::Node* node) {
    const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(node);
    return eng::Point(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f);
}

// One step of 1/60 s followed by draining the pool, as at the end of a real frame.
void GoodsScreenFixture::frame() {
    step(1.0f / 60.0f);
    eng::AutoreleasePool::getInstance()->drain();
}

}  // namespace commonui
