/*
 * Runs the battle board and its control bar as a player meets them: server messages go in through
 * the socket proxy, touches go in through the screen, and the requests that come out are compared
 * byte for byte. The fixture registers the proxies and the battle command first and then adds the
 * board, which gets its bar when a battle is joined. The battle record, the bar and the board must
 * agree, so the tests read them side by side. Animations and countdowns advance only while frames
 * are run, so the run times between steps matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Battle/HBattleMgrCommand.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Battle/SkillViewProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Battle/HBattleControlLayer.h"
#include "Game/View/Battle/HBattleControlMediator.h"
#include "Game/View/Battle/HBattleGraveLayer.h"
#include "Game/View/Battle/HGameMapLayer.h"
#include "Game/View/Battle/HGameMapMediator.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "Game/View/Cards/HCardSprite.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Cards/CardFixture.h"
#include "game/View/Cards/FusionRoomFixture.h"
#include "net/ConnectedProxy.h"
#include "support/FixtureGameServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/MessageBuilder.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

namespace {

using testsupport::hex;
using testsupport::MessageBuilder;
using testsupport::ScreenPicture;
using Lines = std::vector<std::string>;

// Battle messages share the group number 16, in both directions; sub selects the kind.
MessageBuilder battle(uint16_t sub) { return MessageBuilder::message(16, sub); }

void putInt(std::string& record, std::size_t offset, int value) {
    // Writes the lowest byte first: 3001 is 0x0BB9 and becomes B9 0B 00 00. The cast to unsigned
    // keeps the shift well defined for negative values. The record must already reach offset + 4
    // bytes.
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

// Records the card ids of "MESSAGE_FLY_CARD_END" (an int pointer body).
class FlyEnds : public mvc::Mediator {
public:
    FlyEnds() : mvc::Mediator("FlyEnds") {}
    std::vector<std::string> listNotificationInterests() override { return {"MESSAGE_FLY_CARD_END"}; }
    void handleNotification(mvc::Notification* note) override {
        // The number is copied at once, because the body is only a pointer owned by the sender. A
        // notification without a body is recorded as -999, so it still counts and matches no card
        // id.
        ids.push_back(note->getBody() ? *static_cast<int*>(note->getBody()) : -999);
    }
    std::vector<int> ids;
};

// The board screen and its mediator as start-up makes them, with the battle command reading the battle
// messages of a loopback fixture server and sending the battle requests to it.
class GameBattleScreenTest : public cardtest::CardFixture {
protected:
    void SetUp() override {
        cardtest::CardFixture::SetUp();
        app_ = std::make_unique<testsupport::TestGameApp>();
        mvc::Facade* facade = mvc::Facade::getInstance();
        proxy_ = new HSocketProxy();
        facade->registerProxy(proxy_);
        server_.accept();
        server_.start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        // Far longer than the frames a test runs, so the login timeout cannot close the connection
        // in the middle of a battle.
        proxy_->setLoginTimeout(1.0e6f);
        proxy_->connect();
        ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                                 [this] { return server_.frameCount() >= 1; }));
        seen_ = 1;
        // The table is a singleton and may still hold things from an earlier test, which could
        // answer for the UIDs used here.
        ThingTable::getInstance()->clear();
        facade->registerProxy(new ThingTableProxy());
        facade->registerProxy(new HMapProxy());
        facade->registerProxy(new HMessageQueueProxy());
        facade->registerProxy(new SkillViewProxy());
        for (const char* name : {"REV_CMD_ROOT_BATTLEMGR", "BATTLE_TURN_END", "BATTLE_PLAY_CARD", "BATTLE_MONSTER",
                                 "BATTLE_CAPITULATE", "MESSAGE_FLY_CARD_END"})
            facade->registerCommand(name, &command_);
        flyEnds_ = new FlyEnds();
        facade->registerMediator(flyEnds_);
        // Map 7 is the one that join() names, and its last picture column matches the arena_7.jpg
        // written below.
        execSql("DELETE FROM mapinfo; INSERT INTO mapinfo VALUES ('7', 'Arena', 'a.png', 'a.xml', 'arena_7.jpg', '4');");
        board_ = addScreenWithMediator<HGameMapLayer, HGameMapMediator>(1);
        writePicture(pictures() + "/battle_tool_background.png", 960, 174, 60);
        writePicture(pictures() + "/battle_tool_endbout.png", 110, 60, 150);
        writePicture(pictures() + "/MapGame_ActorInfo.png", 260, 60, 80);
        writePicture(pictures() + "/arena_7.jpg", 960, 640, 30);
        writePicture(pictures() + "/tower_alert_background.png", 560, 330, 90);
        writePicture(pictures() + "/tower_button_close.png", 30, 30);
        writePicture(pictures() + "/battle_toolfuwengongji.png", 200, 50, 120);
        writePicture(pictures() + "/battle_tool_auto_n.png", 60, 60, 110);
        writePicture(pictures() + "/battle_tool_auto_s.png", 60, 60, 170);
        writePicture(pictures() + "/battle_tool_other.png", 60, 60, 110);
        // The same actor id 3001 goes into the hero and into the player with UID 501; it ties the
        // participant in the message to the hero on this client.
        heroIs(3001);
        player(501, 3001, "Me");
        Hero::getInstance()->setJionBattleType(0);
        // User defaults are kept between tests and runs. A 1 left under this character's key would
        // switch auto play on soon after the bar opens.
        eng::UserDefault::getInstance()->setIntegerForKey("3001", 0);
    }
    void TearDown() override {
        // Running actions are stopped first, so none can fire into a facade that is already gone.
        HBaseLayer::getRootNode()->stopAllActions();
        mvc::Facade::destroyInstance();
        ThingTable::getInstance()->clear();
        HConfig::destroyInstance();
        cardtest::CardFixture::TearDown();
        app_.reset();
    }

    void recv(const MessageBuilder& message) {
        std::vector<char> bytes(message.bytes().begin(), message.bytes().end());
        // The bytes go straight to the proxy and not through the socket, so a test can check the
        // result without waiting for the network.
        proxy_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
    }
    Lines sent(std::size_t count) { return testsupport::sent::since(server_, seen_, count); }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(proxy_, server_, seen_);
    }
    // What the client sent after `seconds` of frames.
    Lines sentAfter(float seconds, std::size_t count) {
        run(seconds);
        return sent(count);
    }
    void heroIs(int actorId) {
        // A record of zeros with the actor id at offset 4; the other fields read as zero. It is
        // declared before the ByteArray built on it and so lives longer than that object.
        std::string record(Hero::kPrivateRecordSize, '\0');
        putInt(record, 4, actorId);
        ByteArray context(record.data(), static_cast<int>(record.size()), true);
        Hero::getInstance()->setPrivateContext(&context);
    }
    Player* player(unsigned uid, int actorId, const char* name) {
        (void)name;
        Player* thing = Player::create();
        std::string record(Actor::kPlayerRecordSize, '\0');
        putInt(record, 4, actorId);
        ByteArray context(record.data(), static_cast<int>(record.size()), true);
        thing->setPublicContext(&context);
        // The UID is set before the player enters the table, since messages name participants by
        // UID.
        thing->setUID(uid);
        ThingTable::getInstance()->addThing(thing);
        return thing;
    }
    // Joins a monster battle on map 7 with the hero in side 0 slot 0 and shows the board.
    void join() {
        MessageBuilder message = battle(1).i32(7).i32(30000).i32(3).i32(600);
        // The four ids are the participants in slot order. SetUp registers 501, and the other
        // three match no thing in the table.
        for (uint32_t id : {501u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}) message.u32(id);
        recv(message);
        run(0.1f);
    }
    void draw(int cardId, int cardNo, int cooldown = 0) {
        // The wire order differs from the parameter order: card id, cooldown, then card number.
        // Swapping the last two would still build a valid message with the wrong meaning.
        recv(battle(2).u16(static_cast<uint16_t>(cardId)).u8(static_cast<uint8_t>(cooldown)).i16(static_cast<int16_t>(cardNo)));
    }
    // Null while no battle is shown, because the bar's mediator exists only as long as the bar.
    // Ask again after a join instead of keeping the old pointer.
    HBattleControlLayer* bar() const {
        auto* mediator = dynamic_cast<HBattleControlMediator*>(
            mvc::Facade::getInstance()->retrieveMediator(HBattleControlMediator::NAME));
        return mediator ? mediator->bar() : nullptr;
    }
    Battle* record() const {
        HBattleProxy* proxy = HBattleMgrCommand::battleProxy();
        return proxy ? proxy->getBattle() : nullptr;
    }
    // Cells are 80 wide and 100 high and rows count downward from y = 535. Cell (2, 1) has its
    // centre at x = 80 * 2 + 40 = 200 and y = 535 - 100 - 50 = 385.
    static eng::Point cellCentre(int x, int y) { return eng::Point(80.0f * x + 40.0f, 535.0f - 100.0f * y - 50.0f); }
    eng::Point itemCentre(int tag) {
        eng::Node* menu = bar()->getChildByTag(tag);
        // Most buttons sit in a menu that has the same tag as the button. The surrender, graveyard
        // and auto-end items share one menu under kAutoEndTag, so the lookup falls back to it. Tap
        // the "other" button first, as the tests do, so that these items are open.
        if (!menu) menu = bar()->getChildByTag(HBattleControlLayer::kAutoEndTag);
        eng::Node* item = menu->getChildByTag(tag);
        return item->convertToWorldSpace(
            eng::Point(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f));
    }
    eng::Point cardCentre(HCardSprite* card) {
        return card->convertToWorldSpace(
            eng::Point(card->getContentSize().width / 2.0f, card->getContentSize().height / 2.0f));
    }
    std::size_t handCount() const { return bar()->getCardArray()->count(); }
    // A hand of seven Knights (card numbers 1 to 7) on the player's turn.
    void fullHandOnOwnTurn() {
        join();
        // Eight cards are drawn although the hand shows seven. Card 8 is then known to the battle
        // but has no sprite, a state that the card flight test needs.
        for (int no = 1; no <= 8; ++no) draw(cardtest::kCreature, no);
        recv(battle(3));
        // Gives the cards time to settle, because touches are aimed at the place where a card is
        // at that moment.
        run(1.5f);
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* proxy_ = nullptr;
    testsupport::FixtureGameServer server_;
    std::size_t seen_ = 0;
    HBattleMgrCommand command_;
    FlyEnds* flyEnds_ = nullptr;
    HGameMapLayer* board_ = nullptr;
};

TEST_F(GameBattleScreenTest, JoiningShowsTheBoardWithOneBarAndLeavingTakesThemAway) {
    join();
    ASSERT_TRUE(board_->isShowUI());
    EXPECT_EQ(board_, g_pGameApp->getMapLayer()) << "the shown board is the application's map layer";
    ASSERT_NE(nullptr, bar());
    EXPECT_EQ(board_, bar()->getParent());
    EXPECT_TRUE(bar()->isShowUI());
    HMapGridLayer* grid = board_->getMapGridLayer();
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(eng::Point(0.0f, 535.0f), grid->getGridStartPos());
    EXPECT_FALSE(grid->isGridShown());
    // Showing again keeps the one bar.
    mvc::Facade::getInstance()->sendNotification("ShowHGameMapLayer_E");
    int bars = 0;
    for (eng::Ref* child : *board_->getChildren()) bars += dynamic_cast<HBattleControlLayer*>(child) ? 1 : 0;
    EXPECT_EQ(1, bars);

    HBattleControlLayer* view = bar();
    // Keeps the bar alive past its removal, so the checks below may still read its parent and
    // delegate.
    view->retain();
    mvc::Facade::getInstance()->sendNotification("BATTLE_OUT");
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HBattleControlMediator::NAME));
    EXPECT_EQ(nullptr, view->getParent()) << "the bar left the screen";
    EXPECT_EQ(nullptr, view->getDelegate());
    EXPECT_FALSE(board_->isShowUI());
    EXPECT_EQ(nullptr, g_pGameApp->getMapLayer()) << "no board left to draw on";
    // Frames run while the removed bar is still held, so an action or timer left on it would show
    // itself here, before the release.
    run(0.5f);
    view->release();
}

TEST_F(GameBattleScreenTest, ABoardTornDownWithEveryScreenTakesItsBarsMediatorAndTheNextBattleGetsABar) {
    join();
    ASSERT_NE(nullptr, bar());
    // Log-out and character switch take every screen off the root node at once.
    HBaseLayer::removeRootUI();
    EXPECT_FALSE(board_->isShowUI());
    EXPECT_FALSE(mvc::Facade::getInstance()->hasMediator(HBattleControlMediator::NAME))
        << "the mediator leaves with its bar";
    run(0.2f);

    join();
    ASSERT_TRUE(board_->isShowUI());
    ASSERT_NE(nullptr, bar());
    EXPECT_EQ(board_, bar()->getParent());
    EXPECT_TRUE(bar()->isShowUI());
}

TEST_F(GameBattleScreenTest, AHandShowsSevenCardsAndADragOntoAnOfferedCellPlaysTheCard) {
    fullHandOnOwnTurn();
    ASSERT_NE(nullptr, bar());
    EXPECT_EQ(7u, handCount()) << "an eighth card is not shown";
    EXPECT_EQ(1, bar()->getRound());
    EXPECT_TRUE(bar()->isPlayAllowed());
    ScreenPicture::save("hand");

    auto* first = static_cast<HCardSprite*>(bar()->getCardArray()->objectAtIndex(0));
    const eng::Point from = cardCentre(first);
    // Press the card and drag it onto the board: the offered cells open.
    touch.begin(0, from);
    // A small upward move turns the press into a drag, and the frames after it let the bar select
    // the card and work out the offered cells.
    touch.move(0, from + eng::Point(0.0f, 5.0f));
    run(0.2f);
    EXPECT_EQ(1, bar()->getSelectedNo());
    ASSERT_NE(nullptr, record()->getSelectPoints());
    ASSERT_GT(record()->getSelectPoints()->count(), 0u) << "the Knight is offered cells";
    // The first offered cell is taken from the record, so the test does not depend on which cells
    // the rules offer a Knight.
    auto* offered = static_cast<SelectTile*>(record()->getSelectPoints()->objectAtIndex(0));
    const int x = static_cast<int>(offered->getPt().x);
    const int y = static_cast<int>(offered->getPt().y);
    EXPECT_TRUE(board_->getMapGridLayer()->isUsableGridCell(_GridCellXY{x, y}));
    touch.move(0, cellCentre(x, y));
    EXPECT_TRUE(board_->getMapGridLayer()->isGridCellSelected(_GridCellXY{x, y}));
    ScreenPicture::save("drag");
    touch.end(0, cellCentre(x, y));
    Lines play = sent(1);
    ASSERT_EQ(1u, play.size());
    // After the fixed number come the card number 1 and the target column and row, one byte each.
    EXPECT_EQ(hex(MessageBuilder::message(5, 5).u16(4296).u16(1).u8(static_cast<uint8_t>(x)).u8(static_cast<uint8_t>(y)).bytes()),
              hex(play[0]));

    // The second card dragged onto a cell that is not offered sends nothing.
    run(0.5f);
    auto* second = static_cast<HCardSprite*>(bar()->getCardArray()->objectAtIndex(1));
    const eng::Point start = cardCentre(second);
    touch.begin(0, start);
    touch.move(0, start + eng::Point(0.0f, 5.0f));
    run(0.2f);
    // Walks row 0 from column 11 to the left until a cell is not offered. If column 11 is already
    // refused, the drop goes to x = 80 * 11 + 40 = 920.
    int refusedX = 11;
    while (refusedX > 0 && record()->getSelectPoints() &&
           HBattleMgrCommand::battleProxy()->isSelectPointX(refusedX, 0))
        --refusedX;
    touch.move(0, cellCentre(refusedX, 0));
    touch.end(0, cellCentre(refusedX, 0));
    run(0.3f);
    EXPECT_TRUE(nothingSent()) << "nothing is sent for a refused cell";
}

TEST_F(GameBattleScreenTest, EndTurnAutoPlayAndAutoEndAreSentAndStored) {
    fullHandOnOwnTurn();
    touch.tap(itemCentre(HBattleControlLayer::kEndTurnTag));
    Lines turnEnd = sentAfter(0.3f, 1);
    ASSERT_EQ(1u, turnEnd.size());
    // The request carries no payload.
    EXPECT_EQ(hex(battle(5).bytes()), hex(turnEnd[0]));
    EXPECT_FALSE(static_cast<eng::MenuItem*>(bar()->getChildByTag(HBattleControlLayer::kEndTurnTag)
                                                 ->getChildByTag(HBattleControlLayer::kEndTurnTag))
                     ->isEnabled())
        << "the end-turn button is disabled once pressed";

    // Auto play: the battle's flag and the stored per-character choice.
    touch.tap(itemCentre(HBattleControlLayer::kAITag));
    EXPECT_TRUE(record()->getAI());
    // The choice is stored under the actor id, so characters on the same device keep separate
    // settings.
    EXPECT_EQ(1, eng::UserDefault::getInstance()->getIntegerForKey("3001", 0));
    ScreenPicture::save("auto");
    touch.tap(itemCentre(HBattleControlLayer::kAITag));
    EXPECT_FALSE(record()->getAI());
    EXPECT_EQ(0, eng::UserDefault::getInstance()->getIntegerForKey("3001", 0));

    // Automatic end of turn through the "other" toggle.
    const bool before = record()->getAutoEnd();
    touch.tap(itemCentre(HBattleControlLayer::kOtherTag));
    run(0.2f);
    touch.tap(itemCentre(HBattleControlLayer::kAutoEndTag));
    EXPECT_NE(before, record()->getAutoEnd());
}

TEST_F(GameBattleScreenTest, TheStoredAutoChoiceIsAppliedWhenTheBarOpens) {
    // Has to be stored before the join, since the bar reads it when it opens.
    eng::UserDefault::getInstance()->setIntegerForKey("3001", 1);
    join();
    recv(battle(3));
    // Together with the 0.1 s inside join this makes 0.6 s, just under the delay of 0.7 s. The
    // next 0.4 s bring it to 1.0 s, past the delay.
    run(0.5f);
    EXPECT_FALSE(record()->getAI());
    run(0.4f);
    EXPECT_TRUE(record()->getAI()) << "0.7 s after the bar opens";
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(
        bar()->getChildByTag(HBattleControlLayer::kAITag)->getChildByTag(HBattleControlLayer::kAITag));
    ASSERT_NE(nullptr, toggle);
    // The button must follow the flag: index 1 is the state shown while auto play is on.
    EXPECT_EQ(1u, toggle->getSelectedIndex());
}

TEST_F(GameBattleScreenTest, SurrenderAsksFirstThenSendsTheRequest) {
    // The question and its title as the program ships them.
    std::string shipped[2];
    {
        // The real texts are read because the visibility check depends on their length; a short
        // test key would fit any box.
        eng::Dictionary* texts = eng::FileUtils::getInstance()->createDictionaryWithContentsOfFile(
            std::string(VULD_TEST_RESOURCE_DIR) + "/LocalizedString.plist");
        ASSERT_NE(texts, nullptr);
        const char* const keys[2] = {"DoSurrender", "Prompt"};
        for (int i = 0; i < 2; ++i) {
            eng::String* text = texts->valueForKey(keys[i]);
            ASSERT_NE(text, nullptr) << keys[i];
            shipped[i] = text->getCString();
            ASSERT_FALSE(shipped[i].empty()) << keys[i];
        }
        const char* const added[2][2] = {{keys[0], shipped[0].c_str()}, {keys[1], shipped[1].c_str()}};
        // Added before the box is opened, because the box takes its texts when it is built.
        ASSERT_TRUE(cardtest::addLocalizedTexts(pictures(), added));
    }
    fullHandOnOwnTurn();
    touch.tap(itemCentre(HBattleControlLayer::kOtherTag));
    run(0.2f);
    touch.tap(itemCentre(HBattleControlLayer::kSurrenderTag));
    auto* box = dynamic_cast<HDialogBox*>(bar()->getChildByTag(HBattleControlLayer::kSurrenderBoxTag));
    ASSERT_NE(nullptr, box);
    run(0.3f);
    // The question is shown whole inside the box.
    eng::Node* question = testsupport::LabelQuery::findByText(box, shipped[0]);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(testsupport::LabelQuery::isTextVisible(box, shipped[0]));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Rect words = testsupport::NodeQuery::worldBoundingBox(question);
    EXPECT_GE(words.getMinX(), 0.0f);
    EXPECT_LE(words.getMaxX(), win.width);
    ScreenPicture::save("surrender");
    run(0.1f);
    EXPECT_TRUE(nothingSent()) << "nothing before OK";
    // Presses OK without a sender; the cast gives the null argument its pointer type.
    box->okMenuItemCallback(static_cast<eng::Ref*>(nullptr));
    Lines surrender = sent(1);
    ASSERT_EQ(1u, surrender.size());
    EXPECT_EQ(hex(battle(19).bytes()), hex(surrender[0]));
}

TEST_F(GameBattleScreenTest, AShuffleOfferCountsDownAndIsAnsweredByteForByte) {
    join();
    // The fourth byte is the number of free shuffles, here 2, so the player is asked.
    recv(battle(26).u8(0).u8(0).u8(0).u8(2).u8(0).u8(0));
    eng::Node* box = bar()->getChildByTag(HBattleControlLayer::kShuffleBoxTag);
    ASSERT_NE(nullptr, box);
    auto* count = dynamic_cast<eng::LabelTTF*>(box->getChildByTag(HBattleControlLayer::kShuffleCountTag));
    ASSERT_NE(nullptr, count);
    EXPECT_EQ("(10)", count->getString());
    run(2.5f);
    // After 2.5 of 10 seconds 7.5 are left, and the label drops the fraction.
    EXPECT_EQ("(7)", count->getString());
    ScreenPicture::save("shuffle");
    static_cast<HDialogBox*>(box)->okMenuItemCallback(static_cast<eng::Ref*>(nullptr));
    Lines accept = sent(1);
    ASSERT_EQ(1u, accept.size());
    // The answer uses the same message number as the offer, with 1 for yes and 0 for no.
    EXPECT_EQ(hex(battle(26).u8(1).bytes()), hex(accept[0]));

    // No free shuffle and too little gold: declined without a box.
    recv(battle(26).u8(0).u8(0).u8(0).u8(0).u8(50).u8(0));
    EXPECT_EQ(nullptr, bar()->getChildByTag(HBattleControlLayer::kShuffleBoxTag));
    Lines decline = sent(1);
    ASSERT_EQ(1u, decline.size());
    EXPECT_EQ(hex(battle(26).u8(0).bytes()), hex(decline[0]));
}

TEST_F(GameBattleScreenTest, ACardFlightWithNothingOnScreenEndsAtOnce) {
    fullHandOnOwnTurn();
    auto fly = [](int cardNo) {
        // The first entry is the card number within the battle. The notification at the end
        // carries the card id instead, which is why the ids below are compared with kCreature.
        ArrayVO* body = ArrayVO::create();
        body->Add(cardNo);
        body->Add(3);
        body->Add(1);
        mvc::Facade::getInstance()->sendNotification("BATTLE_FLY_CARD", body);
    };
    fly(8);  // the eighth card was never shown
    // No frame has run since the call, so the end was reported from inside it. The battle command
    // is registered for this notification too, so a flight that cannot be shown must still end.
    ASSERT_EQ(1u, flyEnds_->ids.size());
    EXPECT_EQ(cardtest::kCreature, flyEnds_->ids[0]);
    fly(1);  // a shown card flies, then reports
    EXPECT_EQ(1u, flyEnds_->ids.size());
    run(0.4f);
    ASSERT_EQ(2u, flyEnds_->ids.size());
    EXPECT_EQ(cardtest::kCreature, flyEnds_->ids[1]);

    // A battle that ends while a card is in flight.
    fly(2);
    mvc::Facade::getInstance()->sendNotification("BATTLE_OUT");
    run(0.5f);
    // The flight of card 2 was cut off by the removal. A late report would come from a bar whose
    // battle is over.
    EXPECT_EQ(2u, flyEnds_->ids.size()) << "a removed bar reports nothing";
    // With the board closed a flight ends at once.
    fly(3);
    ASSERT_EQ(3u, flyEnds_->ids.size());
    EXPECT_EQ(cardtest::kCreature, flyEnds_->ids[2]);
}

TEST_F(GameBattleScreenTest, RuneCountdownTimeLimitAndGraveyardReachTheBar) {
    join();
    // A spell drawn with card number 0 becomes the rune button, and its cooldown of 2 shows there.
    draw(cardtest::kSpell, 0, 2);
    HBattleFuWenSprite* rune = bar()->getRuneButton();
    ASSERT_NE(nullptr, rune);
    EXPECT_EQ(2, rune->getCDTime());
    EXPECT_EQ(0u, handCount()) << "the rune stays out of the hand";
    recv(battle(6).u8(1).u16(0).u8(0));
    EXPECT_EQ(0, rune->getCDTime());

    bar()->showBattleLefTimes(3);
    auto left = [this] {
        auto* label = dynamic_cast<eng::LabelTTF*>(bar()->getChildByTag(HBattleControlLayer::kLeftTimeTag));
        return label ? label->getString() : std::string();
    };
    EXPECT_EQ("3(S)", left());
    // Five seconds are run for a count of three, to show that the label stops at 0 and does not go
    // negative.
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        run(1.0f);
        shown.push_back(left());
    }
    EXPECT_EQ((std::vector<std::string>{"2(S)", "1(S)", "0(S)", "0(S)", "0(S)"}), shown);

    // The turn countdown: the wait time in whole seconds while play is allowed.
    record()->setwaitTime(30000);
    recv(battle(3));
    EXPECT_EQ(30.0f, bar()->getTurnCountdown());
    run(0.1f);
    EXPECT_NE(nullptr, bar()->getChildByTag(HBattleControlLayer::kCountdownTag));
    recv(battle(4));
    // The message that ends the right to play also clears the countdown, so no old time stays on
    // the screen.
    EXPECT_EQ(0.0f, bar()->getTurnCountdown());

    // Two cards reach the graveyard; the viewer opened from the "other" items lists both.
    recv(battle(8).u16(cardtest::kCreature).u8(0));
    recv(battle(8).u16(cardtest::kWall).u8(0));
    // The graveyard layer exists and collects cards before it is opened, so cards that arrive
    // while it is closed are not lost.
    auto* grave = dynamic_cast<HBattleGraveLayer*>(bar()->getChildByTag(HBattleControlLayer::kGraveLayerTag));
    ASSERT_NE(nullptr, grave);
    ASSERT_NE(nullptr, grave->getGraveCardIDArray());
    EXPECT_EQ(2u, grave->getGraveCardIDArray()->count());
    touch.tap(itemCentre(HBattleControlLayer::kOtherTag));
    run(0.2f);
    touch.tap(itemCentre(HBattleControlLayer::kGraveTag));
    EXPECT_TRUE(grave->isListOpen());
    run(0.3f);
    ScreenPicture::save("graveyard");
}

TEST_F(GameBattleScreenTest, TurnBannersFollowTheSideAndTheRound) {
    join();
    ASSERT_NE(nullptr, bar());
    recv(battle(3));
    // Message 3 allows play and starts a round; message 4 takes play away and must not count as
    // another.
    EXPECT_EQ(1, bar()->getRound());
    recv(battle(4));
    EXPECT_EQ(1, bar()->getRound()) << "a turn not allowed leaves the round";
    ScreenPicture::save("board");
}

}  // namespace
