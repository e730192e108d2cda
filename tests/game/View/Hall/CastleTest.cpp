/*
 * Tests the castle screen from the opening request to the upgrades and the two kinds of tax. The
 * fixture replaces the city table with a small known one, puts the layer with its mediator on the
 * screen and binds one HCastleCommand to the four castle notifications. A test sets the hero's
 * numbers, calls open(), which plays both the request and the server's answer, and then taps
 * buttons or changes properties. Outgoing messages, label texts, colours and button states are
 * compared with values worked out from the table rows. The hero's numbers have to be set before
 * open() or go through change(), which also announces them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Command/Hall/HCastleCommand.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Hall/HBuildingInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Hall/HCastleLayer.h"
#include "Game/View/Hall/HCastleMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

std::string q(int value) { return "'" + std::to_string(value) + "'"; }

// A city row: name, type, hero level needed, level, picture, description, next description, tax silver,
// tax crystal, crystal needed, depend type, castle grade needed.
std::string city(const std::string& name, int type, int actorLevel, int level, int taxSilver, int taxCrystal,
                 int crystal, int castleGrade) {
    return "INSERT INTO city VALUES ('" + name + "', " + q(type) + ", " + q(actorLevel) + ", " + q(level) +
           ", 'castle_pic_" + std::to_string(type) + "', 'view', '" + name + " level " + std::to_string(level) +
           "', '" + name + " next', " + q(taxSilver) + ", " + q(taxCrystal) + ", " + q(crystal) + ", '1', " +
           q(castleGrade) + ");";
}

// The castle message carrying nothing but an operation. The tests use the same bytes in both
// directions: operation 0 is the open request and its answer, and operation 2 the normal tax and
// its answer.
std::string castleMessage(int operation) { return MessageBuilder::message(5, 15).i32(operation).bytes(); }

// Adds the castle screen to the campaign fixture. command_ is held here by value, and its
// registration ends when the base TearDown destroys the facade, before this object goes away.
class GameCastle : public campaign::CampaignFixture {
protected:
    std::string sql() const override {
        // The shipped rows are removed first, so the costs and levels expected in the tests depend
        // on the rows below alone.
        std::string rows = "DELETE FROM city;";
        // Castle: level 1 to 3, and 20 (the highest); level 2 needs hero level 10.
        rows += city("Keep", 1, 1, 1, 1000, 100, 0, 0) + city("Keep", 1, 10, 2, 1500, 150, 400, 0) +
                city("Keep", 1, 12, 3, 2000, 200, 800, 0) + city("Keep", 1, 30, 20, 9000, 900, 0, 0);
        // Port: level 1 needs castle grade 2 and 300 crystal.
        rows += city("Port", 2, 1, 1, 0, 0, 300, 2) + city("Port", 2, 1, 2, 0, 0, 600, 3);
        // Alchemy room: level 1 to 20.
        rows += city("Alchemy", 3, 1, 1, 0, 0, 100, 1) + city("Alchemy", 3, 1, 2, 0, 0, 200, 1);
        // The cost grows by 100 crystal a level, so level 3 costs 300 and level 20 costs 2000. The
        // full run up to 20 lets a test put this building at its highest level.
        for (int level = 3; level <= 20; ++level) rows += city("Alchemy", 3, 1, level, 0, 0, 100 * level, 1);
        rows += city("Smithy", 4, 1, 1, 0, 0, 50, 1) + city("Smithy", 4, 1, 2, 0, 0, 250, 1);
        // The tower has a single row, with a cost of 5000 crystal that is ten times what the
        // starting hero owns.
        rows += city("Tower", 5, 1, 1, 0, 0, 5000, 1);
        return rows;
    }

    void SetUp() override {
        // The base comes first because picture() needs the writable path in the search list and
        // the layer needs the facade. The pictures are written before the layer is created, so
        // that it finds them instead of drawing placeholders.
        CampaignFixture::SetUp();
        picture("castle_background.jpg", 960, 640, 0x202a30);
        picture("castle_table_cell.png", 930, 126, 0x384858);
        for (int type = 1; type <= 5; ++type) picture("castle_pic_" + std::to_string(type) + ".jpg", 110, 110, 0x5a6a40);
        picture("castle_button_upgrade_n.png", 110, 48, 0x3070c0);
        picture("castle_button_build_n.png", 110, 48, 0x30a060);
        picture("castle_button_tax_n.png", 140, 56, 0xc09030);
        picture("castle_button_MandatoryTax_n.png", 140, 56, 0xc04030);
        picture("castle_icon_gold.png", 26, 26, 0xe0c040);
        picture("castle_icon_silver.png", 26, 26, 0xc0c0c0);
        picture("castle_icon_crystal.png", 26, 26, 0x60a0f0);
        picture("castle_icon_lock.png", 40, 48, 0x505050);
        picture("task_btn_close_n.png", 60, 60, 0x803030);
        picture("tower_alert_background.png", 460, 280, 0x2a2a3a);
        picture("tower_button_close.png", 30, 30, 0x808080);
        picture("tower_button_red.png", 150, 54, 0xb03030);
        for (int i = 0; i < 15; ++i) picture("castle_effect_" + std::to_string(i) + ".png", 200, 100, 0xf0e080);
        layer_ = addScreenWithMediator<HCastleLayer, HCastleMediator>(100);
        // The mediator was registered together with the layer, so it is fetched from the facade by
        // name; the cast relies on that name belonging to an HCastleMediator.
        mediator_ = static_cast<HCastleMediator*>(mvc::Facade::getInstance()->retrieveMediator(HCastleMediator::NAME));
        for (const char* name : {"CASTLE_TAX_COMMAND", "CASTLE_UPGRADE_COMMAND", "CASTLE_OPEN", "CITY_MSG"})
            mvc::Facade::getInstance()->registerCommand(name, &command_);
        // The starting hero is level 5, shown as 6, with a castle of level 1, the other buildings
        // unbuilt, 500 crystal and the normal tax still to be collected.
        hero(5, 1, 0, 0, 0, 0, 500, 1);
    }
    void TearDown() override {
        // The wait is ended while the facade still exists. A test that stops halfway would
        // otherwise leave the command waiting for the next one.
        HCastleCommand::endWait();
        CampaignFixture::TearDown();
    }

    // Hero level (shown - 1), building levels by type, crystal, normal tax.
    void hero(int level, int castle, int port, int alchemy, int smithy, int tower, int crystal, int normalTax) {
        // Only the stored values change here. No THING_PROP_CHANGE is sent by this helper, so a
        // test calls it before open() and uses change() for a layer that is already showing.
        Hero* h = Hero::getInstance();
        h->setPropNum(33, level);
        h->setPropNum(93, castle);
        h->setPropNum(97, port);
        h->setPropNum(95, alchemy);
        h->setPropNum(94, smithy);
        h->setPropNum(96, tower);
        h->setPropNum(99, crystal);
        h->setPropNum(100, normalTax);
    }
    void change(int property, int value, IThing* thing = nullptr) {
        // The value is stored before the notification goes out, so a handler that reads the hero
        // sees the new number. The notification body lives on the stack and is valid only during
        // the call.
        Hero::getInstance()->setPropNum(property, value);
        ThingPropChangeVO vo{thing ? thing : Hero::getInstance(), property, value};
        mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &vo);
    }
    void open() {
        // Both halves of the exchange are played: the request has to reach the server first, and
        // only then is the answer handed in that makes the layer show itself. Each call uses up
        // one request from sent().
        send("CASTLE_OPEN");
        ASSERT_EQ(sent(1), Names{castleMessage(0)});
        recv(castleMessage(0));
        ASSERT_TRUE(layer_->isShowUI());
    }
    void tapCentre(eng::Node* node) {
        // Aims at the middle of the bounding box in world coordinates, which hits the node
        // whatever its anchor point is; tapNode() aims at the node's position instead.
        const eng::Rect box = NodeQuery::worldBoundingBox(node);
        touch.tap(eng::Point(box.getMidX(), box.getMidY()));
    }
    HCastleTableViewCell* cell(int type) { return layer_->cellOfType(type); }
    // Tag and type both have to match, so a node of another kind carrying the same number is
    // passed over. The result is null when nothing fits, and callers that tap it need a button
    // that exists.
    eng::MenuItem* button(eng::Node* root, int tag) {
        return dynamic_cast<eng::MenuItem*>(
            NodeQuery::find(root, [tag](eng::Node* n) { return n->getTag() == tag && dynamic_cast<eng::MenuItem*>(n); }));
    }
    eng::MenuItem* cellButton(int type) { return button(cell(type), HCastleTableViewCell::kButtonTag); }
    // Looks for a label with the tag, on the same terms as button(). The upgrade cases rely on an
    // empty text coming back where no cost is shown.
    std::string textTagged(eng::Node* root, int tag) {
        return LabelQuery::textOf(NodeQuery::find(root, [tag](eng::Node* n) {
            return n->getTag() == tag && dynamic_cast<eng::LabelTTF*>(n);
        }));
    }
    int countOf(const std::string& name) {
        // Counts from SetUp onwards, since the tests in this suite do not clear the recorder. A
        // test that repeats an action therefore compares with a count taken beforehand.
        int n = 0;
        for (const std::string& heardName : heardNames()) n += heardName == name;
        return n;
    }
    static std::string key(const char* k) { return HLocalizedStringGetter::getStringByKey(k); }

    HCastleLayer* layer_ = nullptr;
    HCastleMediator* mediator_ = nullptr;
    HCastleCommand command_;
};

TEST_F(GameCastle, OpeningListsTheFiveBuildingsWithTheirCostsAndTotals) {
    // Gold (62) and silver (84) are stored before opening, because they are expected in the totals
    // as soon as the layer shows.
    Hero::getInstance()->setPropNum(62, 77);
    Hero::getInstance()->setPropNum(84, 880);
    open();
    EXPECT_EQ(countOf("HDialogWaitOpen_E"), 1);
    EXPECT_GE(countOf("HDialogWaitClose_E"), 1);
    EXPECT_FALSE(HCastleCommand::isWaiting());
    eng::Array* list = layer_->getBuildingList();
    ASSERT_EQ(list->count(), 5u);
    // The list is ordered by building type, so type n sits at index n - 1.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(static_cast<HBuildingInfo*>(list->objectAtIndex(static_cast<size_t>(type - 1)))->getBuildingType(), type);
    EXPECT_EQ(layer_->getCastleGrade(), 1);
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kGoldTag), "77");
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kSilverTag), "880");
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kCrystalTag), "500");
    // The castle's own tax amounts of its level.
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kTaxSilverTag), "1000");
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kTaxCrystalTag), "100");
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kTaxStatusTag), key("TaxLevels"));
    EXPECT_NE(nullptr, layer_->getChildByTag(HCastleLayer::kGlowTag));
    EXPECT_EQ(textTagged(cell(1), HCastleTableViewCell::kTitleTag), "Lv.1 Keep");
    // The cost shown is that of the next level: the level 2 row asks 400 crystal. The hero owns
    // 500, so the button checked below is disabled by the hero level alone.
    EXPECT_EQ(textTagged(cell(1), HCastleTableViewCell::kCrystalTag), "400");
    // The castle's next level needs hero level 10: the hero is at 6.
    EXPECT_EQ(textTagged(cell(1), HCastleTableViewCell::kRequirementTag), key("HeroLevel") + ":10");
    // A requirement that is not met is drawn without green, in red; the upgrade cases expect full
    // green for one that is met.
    EXPECT_EQ(LabelQuery::displayedColorOf(NodeQuery::findByTag(cell(1), HCastleTableViewCell::kRequirementTag)).g, 0);
    EXPECT_FALSE(cellButton(1)->isEnabled());
    run(0.3f);
    testsupport::ScreenPicture::save("castle");
    tapCentre(button(layer_, HCastleLayer::kCloseTag));
    EXPECT_FALSE(layer_->isShowUI());
}

// Each way of ending the wait must close the dialog exactly once, and only the time-out tells the
// player about it. The counts are compared with those before the request because the three cases
// share one recorder.
TEST_F(GameCastle, TheOpenWaitEndsOnAnyAnswerALostConnectionOrATimeOut) {
    struct Case {
        const char* how;
        int toasts;
    };
    for (const Case& c : {Case{"refusal", 0}, Case{"closed", 0}, Case{"timeout", 1}}) {
        SCOPED_TRACE(c.how);
        const int closes = countOf("HDialogWaitClose_E");
        const std::size_t toastsBefore = toasts().size();
        send("CASTLE_OPEN");
        EXPECT_EQ(sent(1), Names{castleMessage(0)});
        ASSERT_TRUE(HCastleCommand::isWaiting());
        const std::string how = c.how;
        // Operation 4 is an answer the layer has no display for, yet it still ends the wait: the
        // command reacts to the reply itself and not to its content.
        if (how == "refusal") recv(castleMessage(4));
        else if (how == "closed") send("CONNECT_CLOSED");
        else run(HCastleCommand::kWaitSeconds + 0.5f);
        EXPECT_FALSE(HCastleCommand::isWaiting());
        EXPECT_EQ(countOf("HDialogWaitClose_E"), closes + 1);
        EXPECT_EQ(toasts().size(), toastsBefore + static_cast<size_t>(c.toasts));
        // An operation other than 0 to 2 shows nothing.
        EXPECT_FALSE(layer_->isShowUI());
    }
    // A castle message without its operation is ignored.
    recv(MessageBuilder::message(5, 15).u16(1).bytes());
    EXPECT_FALSE(layer_->isShowUI());
}

TEST_F(GameCastle, AnOpenRequestThatCannotGoOutEndsItsWaitAtOnce) {
    // With the connection closed first, the request fails while it is being sent. The dialog is
    // opened and closed within the one notification, and the player gets the time-out text at
    // once.
    proxy_->doClosed();
    send("CASTLE_OPEN");
    EXPECT_FALSE(HCastleCommand::isWaiting());
    EXPECT_EQ(countOf("HDialogWaitOpen_E"), 1);
    EXPECT_EQ(countOf("HDialogWaitClose_E"), 1);
    EXPECT_EQ(toasts(), Names{key("NetTimeOut")});
    // No time-out is left to close it a second time.
    run(HCastleCommand::kWaitSeconds + 0.5f);
    EXPECT_EQ(countOf("HDialogWaitClose_E"), 1);
    EXPECT_EQ(toasts().size(), 1u);
}

// Runs a table of hero states through the open screen. Each row sets the hero, opens the layer,
// checks one building's flags, cost and requirement, and taps the button only where it is expected
// to be enabled.
TEST_F(GameCastle, UpgradesFollowTheirRules) {
    struct Case {
        const char* what;
        int level, castle, port, alchemy, crystal;
        int type;
        bool build;
        bool enabled;
        bool locked;
        const char* crystalShown;  // "" when no cost is shown
        const char* requirement;
        bool requirementMet;
    };
    const std::string castleNeed = key("MainCastle");
    // The rows sit on both sides of a limit: 299 and 300 crystal for a port that costs 300, and
    // hero levels 8 and 9, shown as 9 and 10, for a castle level that needs 10. The lock belongs
    // to unbuilt buildings; a castle that cannot be upgraded yet is disabled but not locked.
    const Case cases[] = {
        // Not built: build button with the level-1 costs, locked while they are not met.
        {"port unbuilt, castle too low", 20, 1, 0, 1, 5000, 2, true, false, true, "300", "2", false},
        {"port unbuilt, too little crystal", 20, 2, 0, 1, 299, 2, true, false, true, "300", "2", true},
        {"port unbuilt, costs met", 20, 2, 0, 1, 300, 2, true, true, false, "300", "2", true},
        // Hero level 9 shown as 10 meets a need of 10.
        {"castle needs hero level 10", 9, 1, 0, 1, 400, 1, false, true, false, "400", "10", true},
        {"castle needs hero level 10, hero at 9", 8, 1, 0, 1, 400, 1, false, false, false, "400", "10", false},
        // The highest level shows no cost and cannot be upgraded.
        {"alchemy at 20", 20, 3, 0, 20, 99999, 3, false, false, false, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero is changed while the layer is closed, so open() builds the list anew from the
        // numbers of this row.
        hero(c.level, c.castle, c.port, c.alchemy, 0, 0, c.crystal, 1);
        open();
        ASSERT_NE(nullptr, cell(c.type));
        auto* info = cell(c.type)->getBuildingInfo();
        EXPECT_EQ(info->getNeedBuild(), c.build);
        EXPECT_EQ(info->getIsLock(), c.locked);
        EXPECT_EQ(cellButton(c.type)->isEnabled(), c.enabled);
        // The lock picture exists only while the building is locked, so its presence is compared
        // with the flag, and not its visibility.
        EXPECT_EQ(NodeQuery::findByTag(cell(c.type), HCastleTableViewCell::kLockTag) != nullptr, c.locked);
        EXPECT_EQ(textTagged(cell(c.type), HCastleTableViewCell::kCrystalTag), c.crystalShown);
        const std::string requirement = textTagged(cell(c.type), HCastleTableViewCell::kRequirementTag);
        if (*c.requirement) {
            EXPECT_NE(requirement.find(c.requirement), std::string::npos) << requirement;
            const eng::Color3B colour =
                LabelQuery::displayedColorOf(NodeQuery::findByTag(cell(c.type), HCastleTableViewCell::kRequirementTag));
            // White or another colour with full green means the requirement is met. Comparing the
            // two booleans covers both outcomes in one line.
            EXPECT_EQ(colour.g == 255, c.requirementMet);
        } else {
            EXPECT_EQ(requirement, "");
        }
        if (c.enabled) {
            tapNode(cellButton(c.type));
            // An upgrade and a first build send the same message: operation 1 followed by the
            // building type.
            EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 15).i32(1).i32(c.type).bytes()});
        }
        // The layer is closed again so that the next row starts from a fresh opening.
        send("RemoveHCastle_E");
    }
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameCastle, PropertyChangesRedrawTheBuildingsTheyConcern) {
    // The crystal is one short of the 250 that the smithy's level 2 costs, and the castle is one
    // grade short of the 2 that the port needs. Each change below can therefore unlock one
    // building at a time.
    hero(20, 1, 0, 1, 1, 0, 249, 1);
    open();
    EXPECT_FALSE(cellButton(2)->isEnabled());  // the port needs castle grade 2
    // Another thing's change is ignored.
    ThingPropChangeVO foreign{Monster::create(), 99, 9999};
    mvc::Facade::getInstance()->sendNotification("THING_PROP_CHANGE", &foreign);
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kCrystalTag), "249");
    // The smithy's level 2 (250 crystal) becomes affordable; the crystal change re-checks every building.
    EXPECT_FALSE(cellButton(4)->isEnabled());
    // 300 crystal covers the smithy's 250 and also exactly the port's 300. From here on the castle
    // grade is all that holds the port back.
    change(99, 300);
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kCrystalTag), "300");
    EXPECT_TRUE(cellButton(4)->isEnabled());
    // The castle reaches level 2: its row, the castle grade, the taxes and the port's requirement follow.
    change(93, 2);
    EXPECT_EQ(layer_->getCastleGrade(), 2);
    EXPECT_EQ(textTagged(cell(1), HCastleTableViewCell::kTitleTag), "Lv.2 Keep");
    EXPECT_NE(nullptr, NodeQuery::findByTag(cell(1), HCastleTableViewCell::kEffectTag));
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kTaxSilverTag), "1500");
    EXPECT_EQ(textTagged(layer_, HCastleLayer::kTaxCrystalTag), "150");
    EXPECT_TRUE(cellButton(2)->isEnabled());
    // The upgrade effect is present right after the change and removes itself; 1.6 seconds are
    // enough for it to finish.
    run(1.6f);
    EXPECT_EQ(nullptr, NodeQuery::findByTag(cell(1), HCastleTableViewCell::kEffectTag));
    // A level without a city record leaves the building as it is and the list whole.
    change(94, 7);
    ASSERT_EQ(layer_->getBuildingList()->count(), 5u);
    for (eng::Ref* object : *layer_->getBuildingList()) ASSERT_NE(nullptr, object);
    EXPECT_EQ(textTagged(cell(4), HCastleTableViewCell::kTitleTag), "Lv.1 Smithy");
    // Scrolling to a building puts it at the top of the list.
    sendInt("HCastleScrollToBuilding_E", 3);
    testsupport::ScreenPicture::save("castle-scrolled");
}

TEST_F(GameCastle, TheNormalTaxIsOneRequestAndThenTheForcedTaxTakesOver) {
    open();
    eng::MenuItemSprite* tax = layer_->getTaxButton();
    ASSERT_NE(nullptr, tax);
    // The first tap sends the request and disables the button, so the second tap of the pair has
    // no effect and one message goes out.
    tapNode(tax);
    tapNode(tax);
    EXPECT_EQ(sent(1), Names{castleMessage(2)});
    EXPECT_FALSE(tax->isEnabled());
    recv(castleMessage(2));
    // Setting property 100 to 0 marks the normal tax as used. The same button is enabled again,
    // but now it stands for the forced tax, as the cleared flag shows.
    change(100, 0);
    EXPECT_TRUE(tax->isEnabled());
    EXPECT_FALSE(layer_->getNormalTaxEnable());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameCastle, AForcedTaxIsOnePaidCollectionUnderADoubleTap) {
    Hero* h = Hero::getInstance();
    // Castle grade 2 doubles the price steps, so the two collections cost 5 x 2 = 10 and 10 x 2 =
    // 20 gold. The normal tax is 0, which makes the tax button open the forced tax dialog.
    hero(5, 2, 0, 0, 0, 0, 0, 0);
    h->setPropNum(51, 1);  // VIP 1: two forced collections a day, at 5 and then 10 gold per castle grade
    h->setPropNum(62, 100);
    open();
    // Replaces the amounts of the castle level with numbers that 5 does not divide, so the
    // rounding becomes visible. The crystal comes first and the silver second.
    layer_->setTaxCrystal(153, 1507);
    tapNode(layer_->getTaxButton());
    HCastleTaxAlertView* alert = layer_->taxAlert();
    ASSERT_NE(nullptr, alert);
    EXPECT_EQ(alert->getTaxSilver(), 602);  // 2 x (1507 / 5)
    // 153 / 5 is cut to 30 and then doubled to 60; doubling first would give 306 / 5 = 61.
    EXPECT_EQ(alert->getTaxCrystal(), 60);
    EXPECT_EQ(alert->getGoldNeed(), 10);
    EXPECT_EQ(alert->getLeftTimes(), 2);
    eng::MenuItem* confirm = button(alert, HCastleTaxAlertView::kConfirmTag);
    ASSERT_TRUE(confirm && confirm->isEnabled());
    run(0.2f);
    testsupport::ScreenPicture::save("castle-forced-tax");
    tapNode(confirm);
    tapNode(confirm);
    run(0.6f);  // past the dialog's own refresh: still waiting for the server
    EXPECT_FALSE(confirm->isEnabled());
    tapNode(confirm);
    EXPECT_EQ(sent(1), Names{castleMessage(3)});
    // The server's answer: one collection used, gold paid.
    CDataCenter::GetInstance()->GetAndAllocate(3, h->getActorDBID())->setObject(eng::Integer::create(1), 3);
    change(62, 90);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(alert->getGoldNeed(), 20);
    EXPECT_EQ(alert->getLeftTimes(), 1);
    // The second collection: the tax reply answers it; then none are left and the count shows red.
    tapNode(confirm);
    EXPECT_EQ(sent(1), Names{castleMessage(3)});
    CDataCenter::GetInstance()->GetAndAllocate(3, h->getActorDBID())->setObject(eng::Integer::create(2), 3);
    // The gold is stored without a notification, so the tax reply on the next line is what brings
    // the dialog up to date. With 1000 gold the price is no obstacle, and the button stays
    // disabled because no collection is left.
    h->setPropNum(62, 1000);
    recv(castleMessage(2));
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_EQ(alert->getLeftTimes(), 0);
    EXPECT_EQ(LabelQuery::displayedColorOf(NodeQuery::findByTag(alert, HCastleTaxAlertView::kLeftTag)).g, 0);
    // Beyond the price ladder the last price holds.
    CDataCenter::GetInstance()->GetAndAllocate(3, h->getActorDBID())->setObject(eng::Integer::create(50), 3);
    // Fifty collections used lie far past the two price steps, so the second step still applies:
    // 10 x grade 2 = 20.
    alert->refresh();
    EXPECT_EQ(alert->getGoldNeed(), 20);
    EXPECT_FALSE(alert->getEnable());
    tapNode(button(alert, HCastleTaxAlertView::kCloseTag));
    EXPECT_EQ(nullptr, layer_->taxAlert());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameCastle, TooLittleGoldDisablesTheForcedTax) {
    hero(5, 3, 0, 0, 0, 0, 0, 0);
    // One gold short of the price, the dialog still opens and names the price, but its confirm
    // button cannot be used.
    Hero::getInstance()->setPropNum(62, 14);  // 5 x grade 3 = 15
    open();
    tapNode(layer_->getTaxButton());
    ASSERT_NE(nullptr, layer_->taxAlert());
    EXPECT_EQ(layer_->taxAlert()->getGoldNeed(), 15);
    EXPECT_FALSE(button(layer_->taxAlert(), HCastleTaxAlertView::kConfirmTag)->isEnabled());
    EXPECT_EQ(LabelQuery::displayedColorOf(NodeQuery::findByTag(layer_->taxAlert(), HCastleTaxAlertView::kLeftTag)).b, 0);
}

}  // namespace
