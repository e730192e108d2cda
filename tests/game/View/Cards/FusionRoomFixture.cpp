/*
 * Extends the deck fixture to the fusion room: it adds recipes, goods and texts, writes the room's
 * pictures, registers the commands and creates the room with its mediator. The helpers open the
 * room and its tabs and tap cards in its list, clearing tutorial tips that could take the touches.
 * exchange() moves the client to a second server that follows a script of expected requests and
 * replies. From then on nothingSent() watches that server instead of the first one.
 */
#include "game/View/Cards/FusionRoomFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "engine/platform/FileUtils.h"

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Cards/HFDeckView.h"
#include "Game/View/Cards/HFusionRoomLayer.h"
#include "Game/View/Cards/HFusionRoomMediator.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/SentRequests.h"

namespace cardtest {

namespace {

// The UPDATE lines change cards that the base fixture has already inserted. They form a chain:
// 7107 and 7108 lead to 7101, and 7101 leads to 7104. Cards whose next card is still NULL get 0.
// Goods 5101 and 5102 are used by the break-down, recipe and DianHua rows, so their ids have to
// stay in step.
const char* const kFusionRows =
    "UPDATE Card SET card_nextCardID = '7104', card_heChengRate = '2000' WHERE card_ID = '7101';"
    "UPDATE Card SET card_nextCardID = '7101', card_heChengRate = '5000' WHERE card_ID = '7108';"
    "UPDATE Card SET card_nextCardID = '7101', card_heChengRate = '1000' WHERE card_ID = '7107';"
    "UPDATE Card SET card_nextCardID = '0' WHERE card_nextCardID IS NULL;"
    "INSERT INTO cardfenjie VALUES ('2', '3', '40', '5101', '1', '3', '50'), ('2', '3', '40', '5102', '0', '1', '10');"
    "INSERT INTO DianHua VALUES ('2', '0', '0', '10000', '600', '5101', '0', '0', '3', '0', '0'),"
    " ('0', '0', '0', '100', '50', '5101', '0', '0', '1', '0', '0');"
    "INSERT INTO ronglianpeifang VALUES ('7101', '5101', '2', '5102', '1', '0', '0', '0', '0'),"
    " ('7104', '5101', '0', '0', '0', '0', '0', '0', '0');"
    "INSERT INTO Goods VALUES ('5101', 'Dust', '3', '0', '1', '99', '7', '3', '1', '0', '0', '0', 'dust', 'dust', '',"
    " '', '3'), ('5102', 'Ore', '3', '0', '1', '99', '11', '5', '2', '0', '0', '0', 'ore', 'ore', '', '', '3');"
    "INSERT INTO StringRes VALUES ('30439','No next card',''), ('30440','Alchemy room too low',''),"
    " ('30441','Only one copy',''), ('30546','No more copies',''), ('30436','Break down needs level 5',''),"
    " ('30550','Choose a card first',''), ('30442','Melted %1!',''), ('30411','Not enough gold',''),"
    " ('30519','VIP 8 fills goods','');";

// Pairs of key and text. obtainCard and lianjinfangdengji carry the placeholders %s and %d, which
// have to survive any change of wording.
const char* const kTexts[][2] = {
    {"SuccessRate", "Rate"}, {"Consume", "Cost"}, {"FusionFail", "Mix failed, goods back"},
    {"DecomposePreview", "May yield"}, {"DecomposeResult", "Received"}, {"DecomposeNum", "Copies"},
    {"AddCard", "Choose a main card"}, {"CanNotAdd", "Cannot add"}, {"NumEnough", "20 materials"},
    {"materialEnough", "Enough materials"}, {"noJingying", "No elite"}, {"SameType", "Same type only"},
    {"obtainCard", "Got %s"}, {"lianjinfangdengji", "Alchemy room %d needed"}, {"cailiao", "Materials"},
    {"lianjinfang", "Alchemy"}, {"xiaohaoyinbi", "Silver"}, {"cailiaopaishu", "Materials"},
    {"tishixiaohao", "Materials lower the silver"}, {"biaoqian", "Materials"}, {"kapaishuliang", "Copies"},
    {"discount", "Value"}, {"RefreshRecipe", "Refresh"}, {"FillMaterial", "Fill goods"},
    {"AlchemyRoom", "Alchemy room"}, {"Level", "level"}, {"OK", "OK"}, {"Ge", "each"}, {"NeedPay", "Pay"},
    {"All", "All"}};

}  // namespace

// Adds the entries to the folder's plist by rewriting the whole file. It returns false if the file
// is missing, holds no closing dict tag or cannot be written. Keys and texts are inserted
// unescaped, so a "<" or "&" in them would break the XML.
bool addLocalizedTexts(const std::string& folder, const char* const (*texts)[2], std::size_t count) {
    const std::string path = folder + "/LocalizedString.plist";
    std::string plist;
    if (std::FILE* in = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        // Reads blocks of up to 4096 bytes until one comes back empty, so the file may have any
        // length.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) plist.append(buffer, n);
        std::fclose(in);
    }
    std::string more;
    for (std::size_t i = 0; i < count; ++i)
        more += std::string("<key>") + texts[i][0] + "</key><string>" + texts[i][1] + "</string>\n";
    // The last closing tag is the one of the outermost dictionary, so nested dictionaries earlier
    // in the file do not matter. A file that could not be read leaves the text empty and ends here
    // too.
    const std::size_t end = plist.rfind("</dict>");
    if (end == std::string::npos) return false;
    plist.insert(end, more);
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) return false;
    std::fwrite(plist.data(), 1, plist.size(), out);
    std::fclose(out);
    // Both caches have to go: the file lookups and the texts already loaded. Otherwise the new
    // entries could stay unseen.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    HLocalizedStringGetter::reset();
    return true;
}

// The base SetUp() comes first because the rows, the texts and the drained connection all build on
// it. The room is created last, when its data, pictures and commands are in place.
void FusionRoomFixture::SetUp() {
    DeckScreenFixture::SetUp();
    ASSERT_TRUE(execSql(kFusionRows));
    addLocalizedTexts(pictures(), kTexts);
    mvc::Facade* facade = mvc::Facade::getInstance();
    // The facade is given the addresses of the fixture's own members, so TearDown() has to remove
    // both commands before the fixture is destroyed.
    facade->registerCommand(HWorkSkillCommand::NAME, &workSkill_);
    facade->registerCommand(HMainActionCommand::NAME, &action_);
    for (const char* name : {"fusionRoom_background_1.jpg", "fusionRoom_background_2.jpg"})
        writePicture(pictures() + "/" + name, 960, 640, 40);
    writePicture(pictures() + "/fusionRoom_icon_1.png", 440, 600, 70);
    writePicture(pictures() + "/fusionRoom_icon_2.png", 410, 130, 90);
    writePicture(pictures() + "/fusionRoom_icon_3.jpg", 380, 100, 60);
    for (const char* name : {"fusionroom_icon_card_1.png", "fusionroom_icon_card_2.png"})
        writePicture(pictures() + "/" + name, 130, 160, 110);
    for (const char* name : {"fusionRoom_tab_hecheng.png", "fusionRoom_tab_hecheng_s.png", "fusionRoom_tab_breakn.png",
                             "fusionRoom_tab_break_s.png", "fusionRoom_tab_melting_n.png",
                             "fusionRoom_tab_melting_s.png", "fusionRoom_tab_dianhua.png", "fusionRoom_tab_dianhua_s.png"})
        writePicture(pictures() + "/" + name, 110, 40, 150);
    for (const char* name : {"fusionroom_HeCheng_Btn.png", "fusionRoom_btn_break.png", "fusionRoom_dianhua_bt.png",
                             "fusionRoom_btn_melting.png", "fusionroom_GengXin_Btn.png",
                             "fusionroom_QiangZhiGengXin_Btn.png", "deck_btn_sure.png"})
        writePicture(pictures() + "/" + name, 120, 44, 180);
    for (const char* name : {"SmithStore_SelectCancel.png", "SmithStore_Select.png", "tower_icon_add.png",
                             "tower_icon_sub.png", "castle_icon_gold.png", "castle_icon_silver.png",
                             "fusionRoom_AddCard.png"})
        writePicture(pictures() + "/" + name, 30, 30, 220);
    writePicture(pictures() + "/Character_FrameBoxB.png", 76, 76, 130);
    writePicture(pictures() + "/funsionRoom_icon_melting_lock.jpg", 176, 420, 50);
    writePicture(pictures() + "/funsionRoom_icon_melting_1.png", 176, 420, 80);
    writePicture(pictures() + "/fusionRoom_icon_5.png", 300, 80, 90);
    writePicture(pictures() + "/Deck_card_xuanzheBtn.png", 200, 50, 150);
    writePicture(pictures() + "/task_btn_close_n.png", 60, 60, 230);
    writePicture(pictures() + "/AddCardBg.png", 300, 60, 100);
    writePicture(pictures() + "/numBg.png", 440, 70, 30);
    writePicture(pictures() + "/funsionRoom_chenggonglv.png", 120, 20, 60);
    writePicture(pictures() + "/fusionRoom_icon_4.png", 60, 30, 160);
    (void)sentUpToMarker();
    // Starting values for the hero; a test can change them with setProp().
    setProp(95, 12);
    setProp(84, 5000);
    setProp(62, 100);
    room_ = addScreenWithMediator<HFusionRoomLayer, HFusionRoomMediator>(0);
}

void FusionRoomFixture::TearDown() {
    // The room is missing if SetUp() stopped early at a failed assertion, and TearDown() runs even
    // then.
    if (room_) room_->removeUI();
    mvc::Facade::getInstance()->removeCommand(HWorkSkillCommand::NAME);
    mvc::Facade::getInstance()->removeCommand(HMainActionCommand::NAME);
    // Done before the base TearDown(), which destroys the TeachManager instance.
    TeachManager::getInstance()->setShowTeachLayer(false);
    // The client's connection is closed before the scripted server at its other end is destroyed.
    // The base class deletes the proxy itself afterwards.
    if (proxy_) proxy_->doClosed();
    scripted_.reset();
    DeckScreenFixture::TearDown();
}

void FusionRoomFixture::setProp(int id, int value) { Hero::getInstance()->setPropNum(id, value); }

// A card the proxy does not have counts as 0 copies, so tests can check a used-up card without a
// null test.
int FusionRoomFixture::ownedCount(int cardId) const {
    Card* card = cards_->getCard(cardId);
    return card ? card->getNum() : 0;
}

// Starts a request with a longer head than action(): a 32-bit value comes before the code, and the
// operation follows it. The caller appends the rest.
testsupport::MessageBuilder FusionRoomFixture::workSkill(uint16_t operation) {
    return testsupport::MessageBuilder::message(5, 5).u32(0x80000010u).u16(4163).u16(operation);
}

void FusionRoomFixture::dismissTips() {
    // Before the room is opened or a tab is chosen either owner may be null, and it is then
    // skipped.
    for (eng::Node* owner : {static_cast<eng::Node*>(room_->getDeckView()), room_->tabContent()}) {
        if (!owner) continue;
        // Tips are collected first and removed afterwards, because removing a child changes the
        // list being walked.
        std::vector<eng::Node*> tips;
        for (eng::Ref* child : *owner->getChildren())
            if (auto* tip = dynamic_cast<HTipTeachLayer*>(child)) tips.push_back(tip);
        for (eng::Node* tip : tips) tip->removeFromParentAndCleanup(true);
    }
}

// Opens the room through its notification, as the mediator expects, then lets frames pass and
// requests go out. Tips that came up with it are removed so that later taps reach the room.
void FusionRoomFixture::openRoom() {
    mvc::Facade::getInstance()->sendNotification("FUSIONROOM_CS_EVENT", nullptr, "0");
    run(0.2f);
    app_->pump();
    dismissTips();
}

HFDeckView* FusionRoomFixture::deckView() const { return room_->getDeckView(); }

// A failed ASSERT in a helper ends only the helper, not the calling test. The null check thus
// prevents a crash here, but the test goes on to its next line.
void FusionRoomFixture::tapNode(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    tapOn(node);
    run(0.05f);
}

// Finds the card by id rather than by position, so tests do not depend on the list's order. A card
// that is not listed gives a negative index and is reported with its id.
void FusionRoomFixture::tapCard(int cardId) {
    HFDeckView* list = deckView();
    ASSERT_NE(list, nullptr);
    const int index = list->indexOf(cardId);
    ASSERT_GE(index, 0) << cardId << " is not listed";
    eng::Node* slot = list->getPageView()->getCellAtIndex(index);
    ASSERT_NE(slot, nullptr);
    const eng::Size size = slot->getContentSize();
    // The middle is worked out in the slot's own coordinates and then converted, so scrolling the
    // list does not move the tap off the card.
    touch.tap(slot->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
    run(0.05f);
    app_->pump();
}

// Switches through the tab view directly, without a touch. A newly shown tab can bring its own
// tips, so they are cleared again.
void FusionRoomFixture::openTab(int tab) {
    room_->getTabView()->openTab(tab);
    run(0.05f);
    app_->pump();
    dismissTips();
}

// Connects the client to a new scripted server, runs act(), and checks that exactly these requests
// arrive before the replies go out. It returns true only if the script had no failure and done()
// came true while frames were run. The client stays on the new server afterwards.
bool FusionRoomFixture::exchange(const std::vector<std::string>& requests,
                                 const std::vector<testsupport::MessageBuilder>& replies,
                                 const std::function<void()>& act, const std::function<bool()>& done) {
    auto next = std::make_unique<testsupport::FixtureGameServer>();
    next->accept();
    // Accepts any first frame: the one the client sends on connecting, before the scripted
    // requests.
    next->expectFrame();
    // Nothing is read, so no reply comes, until act() is over: what it sets by hand stands for the
    // server's messages that come before the replies.
    next->holdReading();
    // The steps run in the order they are added, so the whole script has to be complete before
    // start().
    for (const std::string& r : requests) next->expectFrame(r);
    std::vector<std::string> frames;
    for (const auto& reply : replies) frames.push_back(reply.bytes());
    if (!frames.empty()) next->sendFrames(frames);
    next->wait(3000);
    next->start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", next->port());
    proxy_->connect();
    // Waits for the connection's first frame, so that act() cannot send anything before the client
    // is on the new server.
    if (!testsupport::sent::pumpUntil([this] { app_->pump(); }, [&next] { return next->frameCount() >= 1; }))
        return false;
    // A server from an earlier exchange is destroyed only now, when the client has already moved
    // to the new one.
    scripted_ = std::move(next);
    // The connecting frame and the expected requests count as seen: with two requests this is 3,
    // and nothingSent() looks only at what follows.
    scriptedSeen_ = 1 + requests.size();
    act();
    scripted_->resumeReading();
    app_->pump();
    // A mismatch also ends the wait, so a wrong request is reported at once instead of running
    // into the time limit.
    if (!testsupport::sent::pumpUntil([this] { app_->pump(); }, [this, &requests] {
            return scripted_->frameCount() >= requests.size() + 1 || !scripted_->failures().empty();
        }))
        return false;
    for (const std::string& failure : scripted_->failures()) {
        std::string shown;
        for (const std::string& frame : scripted_->frames()) {
            // The bytes are taken as unsigned so that each gives two digits: 0xe5 prints as "e5",
            // where a negative char would be widened to "ffffffe5".
            for (unsigned char c : frame) {
                char pair[4];
                std::snprintf(pair, sizeof pair, "%02x", c);
                shown += pair;
            }
            shown += " ";
        }
        ADD_FAILURE() << failure << "; frames: " << shown;
    }
    if (!scripted_->failures().empty()) return false;
    // The replies still have to travel back and be handled, so the client is pumped before each
    // check of done().
    return testsupport::FrameStepper().waitFor([this, &done] {
        app_->pump();
        return done();
    });
}

::testing::AssertionResult FusionRoomFixture::nothingSent() {
    // Until the first exchange() the base server is the one connected; after that its frame count
    // no longer says anything about the client.
    if (!scripted_) return DeckScreenFixture::nothingSent();
    return testsupport::sent::nothingBeforeMarker(proxy_, *scripted_, scriptedSeen_);
}

}  // namespace cardtest
