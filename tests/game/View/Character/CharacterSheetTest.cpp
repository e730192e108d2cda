/*
 * Exercises the hero's character sheet through real touches and simulated server messages, and
 * checks the request bytes, the visible texts and the goods in each cell. The fixture builds on
 * the smithy one, adding its own goods, level rows, coloured pictures and a recorder of
 * notifications. Most tests start with openWithGoods, which fills both containers, opens the
 * sheet, takes the two opening requests off the queue and plays the server's reply. After that a
 * test acts, lets frames pass for delayed work, and reads the queue with sent() or nothingSent(),
 * so requests left unread would spoil the next check. The fixture's global changes, the picture
 * search path and the tip flag, are undone in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/Item.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "game/Teach/TipSupport.h"
#include "Game/View/Character/HChangeNameView.h"
#include "Game/View/Character/HCharacterLayer.h"
#include "Game/View/Character/HCharacterMediator.h"
#include "Game/View/Character/HRecGoodView.h"
#include "Game/View/Character/HUserGoodsView.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "facade/Facade.h"
#include "game/View/Character/SmithyFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/SolidPicture.h"
#include "support/TempDir.h"

namespace smithy {
namespace {

using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using testsupport::NodeQuery;
using Frames = std::vector<std::string>;

// Goods of the sheet's tests, besides the goods and smithy fixtures'.
enum SheetGoods {
    kElixir = 6401,  // paid use (process 6): param3 50, param10 200
    kTonic = 6402,   // process 2, batch use
    kRenamer = 6403, // process 7
    kChest = 6404,   // process 3, batch use
    kFree = 6405,    // process 6 without a cost
};

// Only the id and the name differ between the goods; what tells them apart in use is their row
// from medicamentRow.
std::string goodsRow(int id, const char* name) {
    return "INSERT INTO Goods VALUES ('" + std::to_string(id) + "', '" + name +
           "', '1', '0', '1', '20', '10', '1', '1', '0', '0', '0', 'a consumable', '', '', '', '2');";
}

// The process number is the third column and ten parameters follow it. Parameters 1 and 2 are
// zero, then comes param3, then six zeros for 4 to 9, then param10 and the batch flag. Shifting
// one zero would move a cost to another parameter and break the paid-use test.
std::string medicamentRow(int id, int process, int param3, int param10, int batch) {
    return "INSERT INTO Medicament VALUES ('" + std::to_string(id) + "', '0', '" + std::to_string(process) + "', '0', '0', '" +
           std::to_string(param3) + "', '0', '0', '0', '0', '0', '0', '" + std::to_string(param10) + "', '" +
           std::to_string(batch) + "');";
}

// Containers are driven by messages of the pair 5, 7, whose first 16-bit number selects the
// action: 5 opens a container, 6 closes it, 0 moves goods, 8 trims the bag and 9 unlocks cells.
// From the server, action 4 puts a uid into a slot.
class GameCharacterSheet : public SmithyFixture {
protected:
    // Extends the base SQL rather than replacing it, as the tests also use the goods defined
    // there.
    std::string moreSql() const override {
        std::string sql = SmithyFixture::moreSql();
        sql += goodsRow(kElixir, "Elixir") + goodsRow(kTonic, "Tonic") + goodsRow(kRenamer, "Renamer") +
               goodsRow(kChest, "Chest") + goodsRow(kFree, "Free elixir");
        sql += medicamentRow(kElixir, 6, 50, 200, 0) + medicamentRow(kTonic, 2, 0, 0, 1) +
               medicamentRow(kRenamer, 7, 0, 0, 0) + medicamentRow(kChest, 3, 0, 0, 1) + medicamentRow(kFree, 6, 0, 0, 0);
        // The updates only have an effect on Equipment rows that already exist. Positions 2 and 0
        // are the slots in which the tests expect the blade and the helm. The level rows are keyed
        // one below the level shown: row 5 needs 1000 experience and appears as level 6, and row 6
        // needs 2100000000, close to the top of a signed 32-bit integer.
        sql += "UPDATE Equipment SET Equipment_equipPos1 = '2' WHERE Equipment_goodsID = '5001';"
               "UPDATE Equipment SET Equipment_equipPos1 = '0' WHERE Equipment_goodsID = '5002';"
               "INSERT INTO ActorLevelInfo VALUES ('5', '30', '1000', '0', '20', '0', '0');"
               "INSERT INTO ActorLevelInfo VALUES ('6', '30', '2100000000', '0', '20', '0', '0');"
               "INSERT INTO StringRes VALUES ('30411', 'T30411', '');";
        return sql;
    }

    // Pictures come before the sheet, and the recorder too, so that nothing the sheet loads or
    // announces is missed.
    void SetUp() override {
        SmithyFixture::SetUp();
        writePictures();
        // Only the listed names are recorded; a test that looks for another notification has to
        // add it here.
        notes_.reset(new testsupport::NotificationRecorder(
            {"FLOAT_MESSAGE", "RemoveHCharacterLayer_E", "ShowHChangeJobLayer_E", "ShowHSmithStoreLayer_E"},
            "SheetRecorder"));
        Hero* hero = Hero::getInstance();
        hero->setName("Aria");
        setProp(3, 420);
        setProp(33, 5);
        setProp(34, 1);
        // Properties 37, 40 and 43 are stored in hundredths and shown without the fraction: 1250
        // reads 12, 980 reads 9 and 3310 reads 33.
        setProp(37, 1250);
        setProp(40, 980);
        setProp(43, 3310);
        setProp(51, 3);
        setProp(83, 300);
        setProp(102, 1234);
        // The one-time tip is not part of these tests.
        tipteach::setSeen(8, true);
        // Added but not yet shown. The sheet stays closed until "ShowHCharacterLayer_E" arrives,
        // which leaves each test free to change the hero or the tip flag first.
        sheet_ = addScreenWithMediator<HCharacterLayer, HCharacterMediator>(10);
    }

    void TearDown() override {
        // The flag outlives the fixture, so it is put back for tests that expect the tip.
        tipteach::setSeen(8, false);
        notes_.reset();
        SmithyFixture::TearDown();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // The front entry is removed only if it is this fixture's directory, so the list stays
        // right even if the base TearDown has already restored it. The temporary directory itself
        // is a member and goes later, with the fixture object.
        if (!paths.empty() && paths.front() == colours_.path()) paths.erase(paths.begin());
        files->setSearchPaths(paths);
        // Without the purge, a later test could still be given a cached path into the temporary
        // directory.
        files->purgeCachedEntries();
    }

    // Pictures in colours of their own, so the screen picture can be read.
    void writePictures() {
        // The colour is one number in the order red, green, blue, split by shifts when written:
        // 0x1c2430 becomes 0x1c, 0x24 and 0x30.
        struct Picture {
            const char* name;
            int width;
            int height;
            uint32_t rgb;
        };
        for (const Picture& p :
             {Picture{"Character_FrameBg.jpg", 960, 640, 0x1c2430}, Picture{"Character_btn_close_n.png", 56, 56, 0x904040},
              Picture{"Character_Package_BtnA.png", 70, 40, 0x4070a0}, Picture{"Character_Package_BtnB.png", 70, 40, 0x304050},
              Picture{"Character_account_btn_n.png", 70, 40, 0x304050}, Picture{"Character_account_btn_s.png", 70, 40, 0x4070a0},
              Picture{"deck_m_background2.png", 760, 460, 0x2a2a3a}, Picture{"GameHallUI_Online_BoxZxbxpai_1.png", 110, 110, 0x504030},
              Picture{"MoneyIcon_yinbida.png", 60, 60, 0xc0c0c0}, Picture{"MoneyIcon_jinbida.png", 60, 60, 0xe0c040},
              Picture{"MenuIcon_fanyedian_1.png", 12, 12, 0x606060}, Picture{"Character_FrameInfoBg.png", 340, 480, 0x505868},
              Picture{"Character_FrameInfoBg_1.png", 340, 480, 0x585048}, Picture{"MenuIcon_fanyedian_2.png", 12, 12, 0xd0d0d0},
              Picture{"Character_FrameBoxB.png", 76, 76, 0x2e3a48}, Picture{"Character_FrameBoxA.png", 96, 96, 0x2e3a48},
              Picture{"Character_zhengli.png", 100, 40, 0x507030}, Picture{"Character_zhuanzhi.png", 90, 36, 0x705030},
              Picture{"Character_VIPIcon_3.png", 60, 30, 0xc0a020}, Picture{"Character_Frame_LifeProA.png", 220, 24, 0x303030},
              Picture{"Character_Frame_LifeProB.png", 216, 20, 0x2070c0}, Picture{"Character_suogezi.jpg", 96, 96, 0x404040},
              Picture{"Character_jiesuodi.png", 70, 30, 0xa08020}, Picture{"castle_icon_gold.png", 24, 24, 0xe0c040},
              Picture{"castle_icon_silver.png", 24, 24, 0xc0c0c0}, Picture{"castle_icon_crystal.png", 24, 24, 0x40c0e0}})
            testsupport::writeSolidPng(colours_.file(p.name), p.width, p.height, static_cast<uint8_t>(p.rgb >> 16),
                                       static_cast<uint8_t>(p.rgb >> 8), static_cast<uint8_t>(p.rgb));
        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // Goes to the front of the list so that these pictures win over others of the same name.
        paths.insert(paths.begin(), colours_.path());
        files->setSearchPaths(paths);
        // Lookups made before this point may be cached with their old result, which would hide the
        // new directory.
        files->purgeCachedEntries();
    }

    // Twenty frames outlast both the slide and the delayed opening of the bag; the opening test
    // finds both finished after sixteen. Tests that look at the slide itself send the notification
    // on their own instead.
    void open() {
        mvc::Facade::getInstance()->sendNotification("ShowHCharacterLayer_E");
        frames(20);
    }

    // The goods of these tests in the containers, and the server's answer to the two openings.
    void openWithGoods() {
        // Uids and places are fixed here and relied on by every test that calls this: the helm is
        // uid 11 in equipment slot 0, and uids 21 to 28 lie in bag cells 0 to 7. Cell 8 is
        // therefore the first empty one.
        addTo(equipment(), 11, commonui::kHelm, 0);
        addToBag(21, commonui::kBlade, 0);
        addToBag(22, kElixir, 1);
        addToBag(23, kTonic, 2, 5);
        addToBag(24, kTonic, 3, 1);
        addToBag(25, kChest, 4, 4);
        addToBag(26, kRenamer, 5);
        addToBag(27, kRecipeScroll, 6);
        // The last argument gives this second blade an end time that has long passed, which makes
        // it the expired item of the tests.
        addToBag(28, commonui::kBlade, 7, 1, 1000);
        open();
        // Checks the two requests and also takes them off the queue, so that the tests start from
        // an empty one.
        ASSERT_EQ(sent(2), (Frames{MessageBuilder::message(5, 7).u16(5).u32(kEquipId).bytes(),
                                   MessageBuilder::message(5, 7).u16(5).u32(kBagId).bytes()}));
        std::vector<MessageBuilder> slots = {containerSlot(kEquipId, 11, 0)};
        // The cell follows from the uid: uid 25 goes to cell 4.
        for (unsigned int uid = 21; uid <= 28; ++uid) slots.push_back(containerSlot(kBagId, uid, static_cast<int>(uid) - 21));
        // Cell 7 is filled by the last message, so goods there mean that the whole batch has been
        // handled.
        ASSERT_TRUE(serverSends(slots, [this] { return goodsIn(sheet_->GetBoxByPackageIndex(7)) != nullptr; }));
        frames(15);
        // Toasts and notifications from the opening are dropped, so counts in the tests start at
        // zero.
        notes_->clear();
    }

    // Null for a missing box, an empty box and a box whose item does not hold container goods, so
    // callers need no checks of their own.
    static IContainerGoods* goodsIn(CItemViewBox* box) {
        Item* item = box ? box->GetItem() : nullptr;
        return item ? dynamic_cast<IContainerGoods*>(item->GetContext()) : nullptr;
    }
    // Returns 0 for an empty cell; the goods used in these tests all have other uids.
    static unsigned int uidIn(CItemViewBox* box) {
        IContainerGoods* goods = goodsIn(box);
        return goods ? goods->GetUID() : 0;
    }
    static std::string local(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }
    static std::string power() { return local("CombatEffectiveness"); }
    // A panel object can exist while hidden, so existence alone does not count as shown.
    bool panelShown() const { return sheet_->getDetailPanel() && sheet_->getDetailPanel()->isShowUI(); }
    // Null once the sheet has been closed, so textOf may only be used while it is open.
    eng::Node* content() const { return sheet_->getContent(); }
    std::string textOf(int tag) const { return LabelQuery::textOf(content()->getChildByTag(tag)); }

    // The long wait lets the tap take effect as a single one and open the panel, and keeps a
    // following tap from being paired with it.
    void tapCell(int index) {
        touch.tap(centreOf(sheet_->GetBoxByPackageIndex(index)));
        frames(25);
    }
    void doubleTapCell(int index) {
        // The position is taken once, before the first tap, so both taps land on the same point
        // whatever the first one changes.
        const eng::Point at = centreOf(sheet_->GetBoxByPackageIndex(index));
        touch.tap(at);
        frame();
        touch.tap(at);
        frames(25);
    }
    // Waits a single frame only, so that a test can still see that the panel has not opened yet.
    void tapSlot(int location) {
        touch.tap(centreOf(sheet_->GetBoxByEquipIndex(location)));
        frame();
    }
    // A button of the current detail panel.
    eng::Node* panelButton(int tag) const {
        // The button lies three levels down, and the panel, its inner node and the menu may each
        // be absent; all these cases give null, which pressPanelButton reports with the tag.
        HEquipInfoLayer* panel = sheet_->getDetailPanel();
        if (!panel || !panel->getPanel()) return nullptr;
        eng::Node* menu = panel->getPanel()->getChildByTag(HEquipInfoLayer::kMenuTag);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    void pressPanelButton(int tag) {
        eng::Node* button = panelButton(tag);
        ASSERT_NE(button, nullptr) << "button " << tag;
        press(button);
        frame();
    }
    // The OK button of a dialog box.
    void pressOk(HDialogBox* box) {
        ASSERT_NE(box, nullptr);
        // OK is the first button of the box that is not a renewal period.
        eng::MenuItem* ok = nullptr;
        for (eng::MenuItem* item : NodeQuery::findAllOf<eng::MenuItem>(box->getPanel())) {
            // An ordinary box has no option list, so its first button is taken. In a renewal box
            // the period buttons are in the list and are skipped, otherwise a period would be
            // pressed in place of OK.
            eng::Array* options = box->getTapMenuItemArray();
            if (!options || options->indexOfObject(item) == eng::Array::npos) {
                ok = item;
                break;
            }
        }
        ASSERT_NE(ok, nullptr);
        press(ok);
        frame();
    }
    // Gathers every toast since the last notes_->clear(), so the list grows through a test: a
    // second refusal is seen as a size of 2.
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& entry : notes_->entries())
            if (entry.name == "FLOAT_MESSAGE") texts.push_back(entry.bodyText);
        return texts;
    }
    static void heroProp(int id, int value) {
        // The value is stored before the notification, so whoever reads the hero while handling it
        // finds the new number. Plain setProp changes the value silently, and tests use it where
        // the sheet should learn of a change only later.
        setProp(id, value);
        // Lives on the stack and is passed by address, so it is valid only until sendNotification
        // returns.
        ThingPropChangeVO change{Hero::getInstance(), id, value};
        mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &change);
    }
    // Expected move request: destination container and location, uid, count, then source container
    // and location. Wearing the blade from bag cell 0 in slot 2 is addGoods(kEquipId, 2, 21, 1,
    // kBagId, 0).
    static std::string addGoods(unsigned int target, int location, unsigned int uid, int count, unsigned int source,
                                int from) {
        return MessageBuilder::message(5, 7).u16(0).u32(target).i32(location).u32(uid).i32(count).u32(source).i32(from)
            .bytes();
    }

    HCharacterLayer* sheet_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> notes_;
    testsupport::TempDir colours_;
};

TEST_F(GameCharacterSheet, OpeningSlidesInBuildsTheBagTabAndOpensBothContainers) {
    mvc::Facade::getInstance()->sendNotification("ShowHCharacterLayer_E");
    frame();
    ASSERT_TRUE(sheet_->isShowUI());
    // One frame after the request the sheet is still to the right of its resting place at x 0.
    EXPECT_GT(sheet_->getPositionX(), 0.0f);
    // The equipment container at once, the bag 0.21 s later.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 7).u16(5).u32(kEquipId).bytes()}));
    frames(15);
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 7).u16(5).u32(kBagId).bytes()}));
    EXPECT_EQ(sheet_->getPositionX(), 0.0f);
    EXPECT_EQ(sheet_->getCurrentTab(), 1);

    EXPECT_EQ(LabelQuery::textOf(content()->getChildByTag(HCharacterLayer::kNameTag)), "Aria");
    EXPECT_EQ(textOf(HCharacterLayer::kJobTag), "Job: " + local("Soldier"));
    EXPECT_EQ(textOf(HCharacterLayer::kLevelTag), "6");
    // The need of 1000 comes from level row 5, and 300 of 1000 gives the 30% checked next.
    EXPECT_EQ(textOf(HCharacterLayer::kExpNumbersTag), "300 / 1000");
    EXPECT_EQ(textOf(HCharacterLayer::kExpPercentTag), "30%");
    EXPECT_EQ(textOf(HCharacterLayer::kLifeTag), "420");
    EXPECT_EQ(textOf(HCharacterLayer::kHeroBashTag), "33");
    EXPECT_EQ(textOf(HCharacterLayer::kSoldierBashTag), "12");
    EXPECT_EQ(textOf(HCharacterLayer::kWardOffTag), "9");
    EXPECT_EQ(textOf(HCharacterLayer::kPowerTag), power() + " 1234");
    EXPECT_NE(content()->getChildByTag(HCharacterLayer::kVipTag), nullptr);
    for (const char* amount : {"1000", "2000", "300"}) EXPECT_NE(LabelQuery::findLabel(content(), amount), nullptr);
    for (int location = 0; location < HCharacterLayer::kEquipSlots; ++location)
        EXPECT_NE(sheet_->GetBoxByEquipIndex(location), nullptr) << location;
    // Cell 59 is the last of the bag, so its presence shows that all pages were built and not just
    // the visible one.
    EXPECT_NE(sheet_->GetBoxByPackageIndex(59), nullptr);
    testsupport::ScreenPicture::save("character-sheet");

    // The account tab empties the content; the bag tab builds it again and opens the containers anew.
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(40));
    press(sheet_->getTabItem(2));
    frame();
    EXPECT_EQ(sheet_->getCurrentTab(), 2);
    // The old boxes are gone with the tab's content, so pointers to cells must not be kept across
    // a tab change.
    EXPECT_EQ(sheet_->GetBoxByEquipIndex(0), nullptr);
    EXPECT_EQ(sheet_->getPageView(), nullptr);
    // Name and look changes put nothing of the bag tab on the account tab; a new bag size waits for it.
    heroProp(1, 0);
    mvc::Facade::getInstance()->sendNotification("CHANGE_SHOW_RES", static_cast<eng::Ref*>(Hero::getInstance()));
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(44));
    // An empty content node is the proof here: a handler that adds a name or figure without
    // looking at the current tab would leave a child behind.
    EXPECT_EQ(content()->getChildrenCount(), 0u);
    press(sheet_->getTabItem(1));
    frames(15);
    EXPECT_EQ(sheet_->getCurrentTab(), 1);
    // The lock marks of the size last applied, and the unlock button, are on the new cells.
    for (int i = 36; i < HCharacterLayer::kBagCells; ++i)
        EXPECT_EQ(sheet_->GetBoxByPackageIndex(i)->getChildByTag(HCharacterLayer::kLockTag) != nullptr, i >= 44) << i;
    // The button sits three cells past the open ones: with a size of 44, on cell 47.
    EXPECT_NE(sheet_->GetBoxByPackageIndex(47)->getChildByTag(HCharacterLayer::kLockTag)->getChildByTag(
                  HCharacterLayer::kUnlockMenuTag),
              nullptr);
    EXPECT_NE(content()->getChildByTag(HCharacterLayer::kFigureTag), nullptr);
    sheet_->getPageView()->didMoveToPage(3, false);
    frames(5);
    testsupport::ScreenPicture::save("character-sheet-bag-again");
    // Covers both tab changes at once. Each container is closed with 6 before it is opened with 5,
    // the equipment before the bag; the server would otherwise get a second opening for a
    // container that is still open.
    EXPECT_EQ(sent(4), (Frames{MessageBuilder::message(5, 7).u16(6).u32(kEquipId).bytes(),
                               MessageBuilder::message(5, 7).u16(5).u32(kEquipId).bytes(),
                               MessageBuilder::message(5, 7).u16(6).u32(kBagId).bytes(),
                               MessageBuilder::message(5, 7).u16(5).u32(kBagId).bytes()}));
}

// Feeds the open sheet one kind of change after another and checks that it shows those that
// concern it and ignores the rest.
TEST_F(GameCharacterSheet, TheSheetFollowsContainerPropertyAndLookChanges) {
    openWithGoods();
    EXPECT_EQ(uidIn(sheet_->GetBoxByEquipIndex(0)), 11u);
    // A slot's label gives way to its item.
    EXPECT_FALSE(sheet_->GetBoxByEquipIndex(0)->getChildByTag(HCharacterLayer::kSlotLabelTag)->isVisible());
    EXPECT_TRUE(sheet_->GetBoxByEquipIndex(1)->getChildByTag(HCharacterLayer::kSlotLabelTag)->isVisible());
    EXPECT_EQ(uidIn(sheet_->GetBoxByPackageIndex(0)), 21u);
    // The timed blade of the past carries the expired mark.
    EXPECT_NE(sheet_->GetBoxByPackageIndex(7)->getChildByTag(CItemViewBox::kExpireTag), nullptr);
    EXPECT_EQ(sheet_->GetBoxByPackageIndex(0)->getChildByTag(CItemViewBox::kExpireTag), nullptr);
    testsupport::ScreenPicture::save("character-sheet-goods");

    // A slot emptied, a new one filled, and a third container's change ignored.
    makeGoodsThing(29, kStone1, 3);
    IContainer* third = containers()->CreateContainer(903, 30, true, true, 0);
    makeGoodsThing(30, kStone2, 1);
    // The uid 0xFFFFFFFF stands for an empty slot, so the first message clears cell 1. The slot of
    // container 903 is filled last, and waiting for it guarantees that the two bag messages before
    // it were handled.
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 0xFFFFFFFFu, 1), containerSlot(kBagId, 29, 10),
                             MessageBuilder::message(5, 7).u16(4).u32(903).u32(30).u32(30).i32(8).i32(0).u32(0)},
                            [&] { return third->GetGoodsByLocation(8) != nullptr; }));
    frame();
    EXPECT_EQ(goodsIn(sheet_->GetBoxByPackageIndex(1)), nullptr);
    EXPECT_EQ(uidIn(sheet_->GetBoxByPackageIndex(10)), 29u);
    // Slot 8 was filled in container 903 and not in the bag; goods here would mean that the sheet
    // goes by the location without comparing the container.
    EXPECT_EQ(goodsIn(sheet_->GetBoxByPackageIndex(8)), nullptr);

    // Bag size 40: cells 40 to 59 locked, the unlock button on cell 43; the same size again changes nothing.
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(40));
    for (int i = 30; i < HCharacterLayer::kBagCells; ++i)
        EXPECT_EQ(sheet_->GetBoxByPackageIndex(i)->getChildByTag(HCharacterLayer::kLockTag) != nullptr, i >= 40) << i;
    eng::Node* lock43 = sheet_->GetBoxByPackageIndex(43)->getChildByTag(HCharacterLayer::kLockTag);
    EXPECT_NE(lock43->getChildByTag(HCharacterLayer::kUnlockMenuTag), nullptr);
    EXPECT_EQ(sheet_->GetBoxByPackageIndex(44)->getChildByTag(HCharacterLayer::kLockTag)->getChildByTag(
                  HCharacterLayer::kUnlockMenuTag),
              nullptr);
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(40));
    // Comparing the node itself, not just its presence, shows that the locks were left alone and
    // not built again.
    EXPECT_EQ(sheet_->GetBoxByPackageIndex(43)->getChildByTag(HCharacterLayer::kLockTag), lock43);
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(44));
    // Growing from 40 to 44 frees cells 40 to 43, so the old lock must go together with its unlock
    // button, which moves on to cell 47.
    EXPECT_EQ(sheet_->GetBoxByPackageIndex(43)->getChildByTag(HCharacterLayer::kLockTag), nullptr);
    EXPECT_NE(sheet_->GetBoxByPackageIndex(47)->getChildByTag(HCharacterLayer::kLockTag)->getChildByTag(
                  HCharacterLayer::kUnlockMenuTag),
              nullptr);

    // Hero properties: another thing's gold change is not the hero's.
    ThingPropChangeVO other{ThingTable::getInstance()->getThing(21), 62, 5};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &other);
    EXPECT_NE(LabelQuery::findLabel(content(), "1000"), nullptr);
    heroProp(62, 777);
    heroProp(84, 888);
    heroProp(99, 999);
    for (const char* amount : {"777", "888", "999"}) EXPECT_NE(LabelQuery::findLabel(content(), amount), nullptr);
    heroProp(83, 2000);  // above the level's need: need / need and 100 %, 0.1 s later
    // Still the old text, since the refresh is delayed; reading the label right after the change
    // must not be taken for a failure.
    EXPECT_EQ(textOf(HCharacterLayer::kExpNumbersTag), "300 / 1000");
    frames(8);
    EXPECT_EQ(textOf(HCharacterLayer::kExpNumbersTag), "1000 / 1000");
    EXPECT_EQ(textOf(HCharacterLayer::kExpPercentTag), "100%");
    // Near the top of the int range the percent does not wrap.
    setProp(33, 6);
    // 2000000000 of 2100000000 is 95.2, shown as 95. Multiplying by 100 first gives 200000000000,
    // far beyond 32 bits, so the calculation needs a wider type. The level was changed silently
    // before this and shows with the same refresh.
    heroProp(83, 2000000000);
    frames(8);
    EXPECT_EQ(textOf(HCharacterLayer::kLevelTag), "7");
    EXPECT_EQ(textOf(HCharacterLayer::kExpNumbersTag), "2000000000 / 2100000000");
    EXPECT_EQ(textOf(HCharacterLayer::kExpPercentTag), "95%");
    Hero::getInstance()->setName("Brin");
    // Property 1 serves only as the signal: the name is read from the hero, and the 0 sent along
    // is not shown.
    heroProp(1, 0);
    EXPECT_EQ(LabelQuery::textOf(content()->getChildByTag(HCharacterLayer::kNameTag)), "Brin");

    // A new look: the figure is made again and the values refreshed, the power now as "%s:%i".
    eng::Node* figure = content()->getChildByTag(HCharacterLayer::kFigureTag);
    // Held, so that the new figure cannot be made in the old one's memory.
    const eng::ScopedRetain keepOldFigure(figure);
    // Both are set silently, so the new job and power can reach the labels only through the look
    // change sent next.
    setProp(34, 3);
    setProp(102, 4321);
    mvc::Facade::getInstance()->sendNotification("CHANGE_SHOW_RES", static_cast<eng::Ref*>(Hero::getInstance()));
    EXPECT_NE(content()->getChildByTag(HCharacterLayer::kFigureTag), nullptr);
    EXPECT_NE(content()->getChildByTag(HCharacterLayer::kFigureTag), figure);
    EXPECT_EQ(textOf(HCharacterLayer::kJobTag), "Job: " + local("Master"));
    EXPECT_EQ(textOf(HCharacterLayer::kPowerTag), power() + ":4321");
}

// No reply to the requests is simulated until the bag is filled near the end. The goods therefore
// stay where they were, and each gesture can be repeated from the same state.
TEST_F(GameCharacterSheet, EquippingAndUnequippingByTapsGoByteForByte) {
    openWithGoods();
    // Before the equipment container is open nothing goes out.
    equipment()->SetOpen(false);
    doubleTapCell(0);
    EXPECT_TRUE(nothingSent());
    // The same double tap is repeated after this, so the container's open state is the only
    // difference between silence and a request.
    equipment()->SetOpen(true);
    // A double tap on the blade in the bag wears it in its slot (2).
    doubleTapCell(0);
    EXPECT_EQ(sent(1), (Frames{addGoods(kEquipId, 2, 21, 1, kBagId, 0)}));

    // One tap on the worn helm opens its panel only after 0.2 s.
    tapSlot(0);
    EXPECT_FALSE(panelShown());
    // Long enough for the wait that separates a single tap from a double one to run out.
    frames(15);
    ASSERT_TRUE(panelShown());
    testsupport::ScreenPicture::save("character-sheet-worn-panel");
    pressPanelButton(HEquipInfoLayer::kRemoveButton);
    // The first empty bag cell is 8.
    EXPECT_EQ(sent(1), (Frames{addGoods(kBagId, 8, 11, 1, kEquipId, 0)}));

    // A double tap on the worn helm sends it back at once.
    touch.tap(centreOf(sheet_->GetBoxByEquipIndex(0)));
    touch.tap(centreOf(sheet_->GetBoxByEquipIndex(0)));
    // Far less than the wait of a single tap, which shows that the second tap acts at once.
    frames(2);
    EXPECT_EQ(sent(1), (Frames{addGoods(kBagId, 8, 11, 1, kEquipId, 0)}));
    // Outlasts the wait of the first tap: the double tap has to cancel it, or the panel would
    // still open now.
    frames(20);
    EXPECT_FALSE(panelShown());
    // An empty slot is claimed but shows nothing.
    tapSlot(5);
    frames(20);
    EXPECT_FALSE(panelShown());

    // With a full bag the double tap does nothing (cells past the bag's size take nothing).
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(9));
    makeGoodsThing(29, kStone1);
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 29, 8)},
                            [this] { return goodsIn(sheet_->GetBoxByPackageIndex(8)) != nullptr; }));
    frame();
    // Checked first, because the silence below only means something if there really is no free
    // cell.
    ASSERT_EQ(sheet_->GetEmptyBoxByPackage(), nullptr);
    touch.tap(centreOf(sheet_->GetBoxByEquipIndex(0)));
    touch.tap(centreOf(sheet_->GetBoxByEquipIndex(0)));
    frames(20);
    EXPECT_TRUE(nothingSent());
}

// Walks through the requests that need a confirmation or an answer: sale, renewal, trimming and
// unlocking. The sections build on each other, so the goods moved by one are what the next one
// finds.
TEST_F(GameCharacterSheet, SaleRenewalTrimAndUnlockGoByteForByte) {
    openWithGoods();
    // A bag blade with the helm worn elsewhere: one panel; its Sell asks first.
    tapCell(0);
    ASSERT_NE(sheet_->getDetailPanel(), nullptr);
    // The blade and the worn helm belong to different slots, so there is nothing to compare and no
    // second panel.
    EXPECT_EQ(content()->getChildByTag(HCharacterLayer::kCompanionTag), nullptr);
    testsupport::ScreenPicture::save("character-sheet-bag-panel");
    pressPanelButton(HEquipInfoLayer::kSaleButton);
    auto* box = dynamic_cast<HDialogBox*>(sheet_->getChildByTag(HCharacterLayer::kSaleBoxTag));
    ASSERT_NE(box, nullptr);
    testsupport::ScreenPicture::save("character-sheet-sale-box");
    pressOk(box);
    // The sale names the item by uid alone, without its cell or count.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 6).u16(0).u32(21).bytes()}));

    // A second helm in the bag: the worn one shows beside it, and a touch outside both closes both.
    makeGoodsThing(40, commonui::kHelm);
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 40, 9)},
                            [this] { return goodsIn(sheet_->GetBoxByPackageIndex(9)) != nullptr; }));
    tapCell(9);
    auto* companion = dynamic_cast<HEquipInfoLayer*>(content()->getChildByTag(HCharacterLayer::kCompanionTag));
    ASSERT_NE(companion, nullptr);
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(companion->isShowUI());
    // The companion must hold the worn helm (11) and the main panel the one tapped in the bag
    // (40); the position check below puts the bag's panel on the right.
    EXPECT_EQ(companion->getItem()->GetUID(), 11u);
    EXPECT_EQ(sheet_->getDetailPanel()->getItem()->GetUID(), 40u);
    EXPECT_GT(sheet_->getDetailPanel()->getPositionX(), companion->getPositionX());
    testsupport::ScreenPicture::save("character-sheet-companion");
    // A point outside both panels, near the lower right corner.
    touch.tap(eng::Point(940, 20));
    frame();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(companion->isShowUI());
    EXPECT_TRUE(nothingSent());

    // The expired blade is renewed for its third period.
    tapCell(7);
    pressPanelButton(HEquipInfoLayer::kExtendButton);
    HDialogBox* renewal = NodeQuery::findFirst<HDialogBox>(content());
    ASSERT_NE(renewal, nullptr);
    ASSERT_TRUE(renewal->isRenewal());
    eng::Node* third = nullptr;
    // The periods are told apart by tag, counted from 0: tag 2 is the third, and the same 2 is the
    // last byte of the request.
    for (eng::Ref* item : *renewal->getTapMenuItemArray())
        if (static_cast<eng::Node*>(item)->getTag() == 2) third = static_cast<eng::Node*>(item);
    ASSERT_NE(third, nullptr);
    press(third);
    frame();
    pressOk(renewal);
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4396).u32(28).u8(2).bytes()}));

    // Trim: the button waits for the bag's update, then "TrimFinish".
    eng::MenuItem* trim = sheet_->getTrimButton();
    ASSERT_NE(trim, nullptr);
    press(trim);
    frame();
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 7).u16(8).u32(kBagId).bytes()}));
    EXPECT_FALSE(trim->isEnabled());
    // Time alone, while shorter than the timeout, must neither enable the button nor bring the
    // toast.
    frames(60);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(trim->isEnabled());
    // Plays the trimmed bag: the elixir moves from cell 1 to cell 0. Waiting for cell 1 to be
    // empty makes sure that both messages were handled.
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 22, 0), containerSlot(kBagId, 0xFFFFFFFFu, 1)},
                            [this] { return goodsIn(sheet_->GetBoxByPackageIndex(1)) == nullptr; }));
    frames(20);
    EXPECT_EQ(toasts(), (std::vector<std::string>{local("TrimFinish")}));
    EXPECT_TRUE(trim->isEnabled());
    // Without an update the button comes back after its wait, without the toast.
    notes_->clear();
    press(trim);
    // Reading the queue here also empties it, which the unlock check at the end needs.
    EXPECT_EQ(sent(1).size(), 1u);
    // The margin past the timeout makes sure that the delayed call has run. The missing toast then
    // tells a timeout from a finished trim.
    run(HCharacterLayer::kTrimTimeout + 0.2f);
    EXPECT_TRUE(trim->isEnabled());
    EXPECT_TRUE(toasts().empty());

    // Unlocking bag cells asks first.
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(40));
    eng::Node* unlockMenu = sheet_->GetBoxByPackageIndex(43)->getChildByTag(HCharacterLayer::kLockTag)->getChildByTag(
        HCharacterLayer::kUnlockMenuTag);
    ASSERT_NE(unlockMenu, nullptr);
    // The page with cell 43 has to be in view before its button can be pressed.
    sheet_->getPageView()->didMoveToPage(3, false);
    frames(5);
    press(NodeQuery::findFirst<eng::MenuItem>(unlockMenu));
    frame();
    auto* ask = dynamic_cast<HDialogBox*>(sheet_->getChildByTag(HCharacterLayer::kUnlockBoxTag));
    ASSERT_NE(ask, nullptr);
    pressOk(ask);
    // The request carries no number of cells or position, only the action.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 7).u16(9).bytes()}));
}

// An open box outlives the state it was opened for, so the sale has to look at the item again when
// OK is pressed. Two ways of leaving the bag are tried: the item is gone altogether, or it still
// exists in another container.
TEST_F(GameCharacterSheet, ASaleOfAnItemThatLeftTheBagWhileItsBoxWasOpenIsRefused) {
    openWithGoods();
    // Sold elsewhere: the slot is emptied while the box is open.
    tapCell(0);
    pressPanelButton(HEquipInfoLayer::kSaleButton);
    auto* box = dynamic_cast<HDialogBox*>(sheet_->getChildByTag(HCharacterLayer::kSaleBoxTag));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 0xFFFFFFFFu, 0)},
                            [this] { return bag()->GetGoodsByLocation(0) == nullptr; }));
    frames(2);
    // Emptying the slot only takes the item out of the bag. Removing the thing as well means that
    // the box may not rely on an object it remembered when it opened.
    ThingTable::getInstance()->removeThing(21);
    frames(2);
    pressOk(box);
    EXPECT_EQ(toasts(), (std::vector<std::string>{local("GoodsNotExist")}));
    EXPECT_TRUE(nothingSent());

    // Moved into the equipment container: refused as well.
    tapCell(2);
    pressPanelButton(HEquipInfoLayer::kSaleButton);
    box = dynamic_cast<HDialogBox*>(sheet_->getChildByTag(HCharacterLayer::kSaleBoxTag));
    ASSERT_NE(box, nullptr);
    // Tonic 23 still exists after the move, so a check that merely finds the thing would let the
    // sale through; it has to ask for the bag.
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 0xFFFFFFFFu, 2), containerSlot(kEquipId, 23, 4)},
                            [this] { return equipment()->GetGoodsByLocation(4) != nullptr; }));
    frames(2);
    pressOk(box);
    // The toasts were not cleared in between, so the second refusal makes two.
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_TRUE(nothingSent());
}

// What the use button does depends on process, batch flag and stack size: a quantity popup, an
// immediate use, a rename popup or another screen. Each case takes its goods from the cells set by
// openWithGoods.
TEST_F(GameCharacterSheet, ConsumablesAreUsedByTheirRules) {
    openWithGoods();
    // A stack of five batch-usable tonics opens the quantity popup.
    tapCell(2);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    HUserGoodsView* popup = NodeQuery::findFirst<HUserGoodsView>(sheet_);
    ASSERT_NE(popup, nullptr);
    // The popup's upper limit is the size of the stack, here five.
    EXPECT_EQ(popup->getMaxCount(), 5);
    EXPECT_TRUE(nothingSent());
    popup->removeUI();
    frame();
    // A single tonic, and a chest of process 3, are used at once with count 1.
    tapCell(3);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    // Uid 24 is the single tonic; the last number is the count of 1. One piece leaves nothing to
    // choose, so the batch flag has no effect.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4162).u32(24).i32(4).i32(1).bytes()}));
    tapCell(4);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    // The chest is a stack of four with the batch flag set, and still goes out with a count of 1:
    // its process number outweighs the flag.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4162).u32(25).i32(4).i32(1).bytes()}));
    // The renamer goes through its handler to the rename popup on the sheet.
    tapCell(5);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    HChangeNameView* rename = NodeQuery::findFirst<HChangeNameView>(sheet_);
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->isShowUI());
    // The popup must hold the very item that was tapped, uid 26, since that is what the renaming
    // will use up.
    EXPECT_EQ(rename->getUserGoods()->GetUID(), 26u);
    rename->removeUI();
    frame();
    // A recipe scroll opens the smithy's rune page with its goods id.
    doubleTapCell(6);
    ASSERT_EQ(notes_->count("ShowHSmithStoreLayer_E"), 1u);
    // The body is the goods id of the scroll, not its uid 27; the notification's type selects the
    // page to open.
    EXPECT_EQ(notes_->entries().back().bodyText, "6201");
    EXPECT_EQ(notes_->entries().back().type, "ShowSmithFuWenLayer_E");
    // The change-job button.
    press(NodeQuery::findFirst<eng::MenuItem>(content()->getChildByTag(HCharacterLayer::kChangeJobMenuTag)));
    frame();
    EXPECT_EQ(notes_->count("ShowHChangeJobLayer_E"), 1u);
    EXPECT_TRUE(nothingSent());
}

// The cost depends on how often the item was used: 50 from parameter 3 at first, 200 from
// parameter 10 after nine uses. The gold is compared when the question is confirmed, not when it
// is asked.
TEST_F(GameCharacterSheet, APaidUseAsksWithItsCostAndChecksTheGold) {
    openWithGoods();
    tapCell(1);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    auto* alert = dynamic_cast<QivAlertView*>(sheet_->getChildByTag(HCharacterLayer::kAlertTag));
    ASSERT_NE(alert, nullptr);
    // Never used: parameter 3.
    EXPECT_EQ(LabelQuery::textOf(alert->getBackground()->getChildByTag(HCharacterLayer::kCostTag)), "50");
    EXPECT_NE(LabelQuery::findLabel(alert, "[Elixir]"), nullptr);
    frames(2);
    testsupport::ScreenPicture::save("character-sheet-paid-use");
    EXPECT_TRUE(nothingSent());
    // The node with the main tag may be a menu holding the button or the button itself, so its
    // first child is pressed if there is one, else the node.
    press(alert->getBackground()->getChildByTag(alert->m_mainTag)->getChildren()->count() > 0
              ? static_cast<eng::Node*>(alert->getBackground()->getChildByTag(alert->m_mainTag)->getChildren()->objectAtIndex(0))
              : alert->getBackground()->getChildByTag(alert->m_mainTag));
    frame();
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4162).u32(22).i32(4).i32(1).bytes()}));

    // Used seven times or more: parameter 10, which the gold does not cover.
    auto* live = dynamic_cast<CMedicament*>(ThingTable::getInstance()->getThing(22));
    ASSERT_NE(live, nullptr);
    // Set on the object in the table, since the sheet works with that one. Together with the
    // silent change of gold to 150, this makes a cost of 200 that can't be paid.
    live->setUseNub(9);
    setProp(62, 150);
    tapCell(1);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    alert = dynamic_cast<QivAlertView*>(sheet_->getChildByTag(HCharacterLayer::kAlertTag));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(LabelQuery::textOf(alert->getBackground()->getChildByTag(HCharacterLayer::kCostTag)), "200");
    // Confirms through the alert's own callback instead of a touch; the node with the main tag is
    // passed as the sender.
    alert->onSure(alert->getBackground()->getChildByTag(alert->m_mainTag));
    frame();
    EXPECT_EQ(toasts(), (std::vector<std::string>{"T30411"}));
    EXPECT_TRUE(nothingSent());
    // The alert closes after a refusal too, so the player has to start the use again.
    EXPECT_EQ(sheet_->getChildByTag(HCharacterLayer::kAlertTag), nullptr);

    // A paid-use consumable without a cost is used at once.
    makeGoodsThing(41, kFree);
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 41, 9)},
                            [this] { return goodsIn(sheet_->GetBoxByPackageIndex(9)) != nullptr; }));
    tapCell(9);
    pressPanelButton(HEquipInfoLayer::kMedicaButton);
    // Process 6 normally asks; with all cost parameters at 0 there is nothing to ask, and the
    // request goes out directly.
    EXPECT_EQ(sheet_->getChildByTag(HCharacterLayer::kAlertTag), nullptr);
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4162).u32(41).i32(4).i32(1).bytes()}));
}

TEST_F(GameCharacterSheet, ReceivedGoodsWaitForTheListThatShowsThem) {
    open();
    // Takes the two opening requests off the queue; their bytes are checked in other tests.
    static_cast<void>(sent(2));
    // A uid above 2^31 shows that the hero's uid is treated as unsigned while these messages are
    // handled.
    const uint32_t hero = 0x80000010u;
    // A list of flag 0 is kept without a view; the next of flag 1 shows both lists in one view. A count past the
    // bytes left is cut to the entries that are there.
    ASSERT_TRUE(serverSends({MessageBuilder::message(5, 5).u32(hero).u16(4532).i32(1).u8(0).u8(0).i32(2).i32(0).i32(50)},
                            [this] { return sheet_->getPendingRecGoods() != nullptr; }));
    // The first list must be held back silently; a view at this point would show only half of what
    // was received.
    EXPECT_EQ(NodeQuery::findFirst<HRecGoodView>(sheet_), nullptr);
    ASSERT_TRUE(serverSends(
        {MessageBuilder::message(5, 5).u32(hero).u16(4532).i32(1000).u8(0).u8(1).i32(1).i32(0).i32(30).i32(2)},
        [this] { return NodeQuery::findFirst<HRecGoodView>(sheet_) != nullptr; }));
    HRecGoodView* view = NodeQuery::findFirst<HRecGoodView>(sheet_);
    EXPECT_TRUE(view->isShowUI());
    ASSERT_NE(view->getGoodListArray(), nullptr);
    // One entry kept from the first list plus one from the second. The second message claims 1000
    // entries but holds one, and reading by the claimed count would run past its end.
    EXPECT_EQ(view->getGoodListArray()->count(), 2u);
    // The held list is handed to the view and then let go, so it can't turn up again with the next
    // one.
    EXPECT_EQ(sheet_->getPendingRecGoods(), nullptr);
    frames(5);
    testsupport::ScreenPicture::save("character-sheet-received");
}

// However the sheet is left, both containers have to be closed exactly once. A container left open
// on either side would upset the next opening.
TEST_F(GameCharacterSheet, LeavingClosesBothContainersWhoeverRemovesTheSheet) {
    open();
    static_cast<void>(sent(2));
    // The close button: the slide back, then both containers closed and the removal.
    eng::Node* closeMenu = sheet_->getChildByTag(HCharacterLayer::kCloseMenuTag);
    press(NodeQuery::findFirst<eng::MenuItem>(closeMenu));
    frames(20);
    // Closing runs in the opposite order to opening: the bag first, then the equipment.
    EXPECT_EQ(sent(2), (Frames{MessageBuilder::message(5, 7).u16(6).u32(kBagId).bytes(),
                               MessageBuilder::message(5, 7).u16(6).u32(kEquipId).bytes()}));
    EXPECT_EQ(notes_->count("RemoveHCharacterLayer_E"), 1u);
    EXPECT_FALSE(sheet_->isShowUI());
    EXPECT_FALSE(bag()->GetOpen());
    EXPECT_FALSE(equipment()->GetOpen());

    // Removed from elsewhere: the containers are closed too; a removal while closed sends nothing.
    open();
    // Reopening sends both requests again, which works only if the first closing really reset the
    // state of the containers.
    EXPECT_EQ(sent(2).size(), 2u);
    mvc::Facade::getInstance()->sendNotification("RemoveHCharacterLayer_E");
    EXPECT_EQ(sent(2), (Frames{MessageBuilder::message(5, 7).u16(6).u32(kBagId).bytes(),
                               MessageBuilder::message(5, 7).u16(6).u32(kEquipId).bytes()}));
    EXPECT_FALSE(sheet_->isShowUI());
    // The sheet is already gone, so a second removal must find nothing left to close.
    mvc::Facade::getInstance()->sendNotification("RemoveHCharacterLayer_E");
    frames(2);
    EXPECT_TRUE(nothingSent());
    // Changes that come while it is closed do nothing.
    heroProp(62, 5);
    mvc::Facade::getInstance()->sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(40));
    // No content was built by the late changes; a handler that skipped the check for an open sheet
    // would work on nodes that no longer exist.
    EXPECT_EQ(sheet_->getContent(), nullptr);
}

TEST_F(GameCharacterSheet, TheVipIconAndTheValuesOpenTheirInformation) {
    open();
    touch.tap(centreOf(content()->getChildByTag(HCharacterLayer::kVipTag)));
    frame();
    ASSERT_NE(sheet_->getDetailPanel(), nullptr);
    EXPECT_NE(LabelQuery::findLabel(sheet_->getDetailPanel(), local("VIPFunction")), nullptr);
    // Tapped while the first information panel is still there: the new one has to take its place
    // without a closing tap in between.
    touch.tap(centreOf(content()->getChildByTag(HCharacterLayer::kSoldierBashTag)));
    frame();
    ASSERT_NE(sheet_->getDetailPanel(), nullptr);
    EXPECT_NE(LabelQuery::findLabel(sheet_->getDetailPanel(), local("SoldierBash")), nullptr);
    frames(2);
    testsupport::ScreenPicture::save("character-sheet-value-info");
}

// The sheet's tip walks through its three texts with the arrow on the bag, the equipment and (pointing down)
// the values; it is reported once closed and not offered at the next opening.
TEST_F(GameCharacterSheet, TheOneTimeTipWalksThroughItsThreeTextsAndArrowsOnce) {
    // SetUp marked the tip as seen; this has to be taken back before the opening, when the sheet
    // decides whether to offer it.
    tipteach::setSeen(8, false);
    ASSERT_TRUE(tipteach::addTexts());
    openWithGoods();
    auto* tip = dynamic_cast<HTipTeachLayer*>(sheet_->getChildByTag(HTipTeachLayer::kTag));
    ASSERT_NE(tip, nullptr);
    struct Step {
        int text;
        eng::Point arrow;
        bool down;
    };
    // The order is that of the display, not of the text ids: 10132 comes before 10131. Only the
    // last arrow points down.
    const Step steps[] = {{10130, eng::Point(255, 120), false},
                          {10132, eng::Point(400, 560), false},
                          {10131, eng::Point(550, 440), true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        // The same layer walks through all steps, so a new object here would mean that the tip was
        // started again.
        ASSERT_EQ(sheet_->getChildByTag(HTipTeachLayer::kTag), tip);
        EXPECT_NE(LabelQuery::findByText(tip, tipteach::text(step.text)), nullptr);
        auto* arrow = dynamic_cast<eng::Sprite*>(tip->getChildByTag(HTipTeachLayer::kArrowTag));
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), step.arrow.x);
        // The arrow bobs, so a range of 15 is accepted on one side of its base point. For the
        // first step, base 120 allows 120 to 135; for the last one, pointing down from 440, it is
        // 425 to 440.
        EXPECT_NEAR(arrow->getPositionY(), step.arrow.y + (step.down ? -7.5f : 7.5f), 7.5f);
        EXPECT_EQ(arrow->isFlipY(), step.down);
        testsupport::ScreenPicture::save("tip-" + std::to_string(step.text));
        touch.tap(eng::Point(480, 320));
        frames(2);
    }
    EXPECT_EQ(sheet_->getChildByTag(HTipTeachLayer::kTag), nullptr);
    // A single report after the third tap; one sent with each step would show up here as extra
    // messages.
    EXPECT_EQ(sent(1), (Frames{MessageBuilder::message(5, 5).u16(4336).i32(0x10000).bytes()}));
    // None of the taps reached the sheet under the tip.
    EXPECT_EQ(sheet_->getDetailPanel(), nullptr);
    mvc::Facade::getInstance()->sendNotification("RemoveHCharacterLayer_E");
    // Takes the two closing requests off the queue before the sheet is opened again.
    sent(2);
    open();
    EXPECT_EQ(sheet_->getChildByTag(HTipTeachLayer::kTag), nullptr);
}

}  // namespace
}  // namespace smithy
