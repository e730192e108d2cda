/*
 * Sets up a client that talks over a real local socket to a server owned by the test, with a hero,
 * owned cards and a recorder for toasts. SetUp() connects first and then fills the hero and the
 * deck proxy; TearDown() takes the shared objects apart in an order that respects who still uses
 * whom. seen_ marks how many of the server's received frames have been dealt with, and the sending
 * helpers all work from it.
 */
#include "game/View/Cards/DeckScreenFixture.h"

#include <gtest/gtest.h>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Teach/TeachManager.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/SentRequests.h"

namespace cardtest {

namespace {

// Level 4 here must match the 4 that SetUp() gives the hero as property 29, or the deck capacity
// of 8 is not found.
const char* const kDeckRows =
    "INSERT INTO ActorLevelInfo (ActorLevelInfo_level, ActorLevelInfo_deckCapacity) VALUES ('4','8');"
    "INSERT INTO StringRes VALUES ('30105','OK',''), ('30385','Delete this deck?',''),"
    " ('30403','Chosen: ',''), ('30404','This deck cannot fight',''), ('30473','The last deck stays',''),"
    " ('30467','The deck is full',''), ('30468','Not for your job','');";

// Keeps the toasts.
class ToastRecorder : public mvc::Mediator {
public:
    // The name is the key by which toasts() finds this recorder again.
    ToastRecorder() : mvc::Mediator("DeckScreenToasts", nullptr) {}
    std::vector<std::string> listNotificationInterests() override { return {"FLOAT_MESSAGE"}; }
    void handleNotification(mvc::Notification* note) override {
        auto* text = static_cast<eng::String*>(note->getBody());
        // A toast without a body is kept as "-", so the number of recorded toasts stays right.
        texts.push_back(text ? text->str() : "-");
    }
    std::vector<std::string> texts;
};

// The hero is a singleton and outlives each test, so its pointers and properties are cleared by
// hand. The empty record is freed on return.
void resetHero() {
    Hero* hero = Hero::getInstance();
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    hero->setUID(0xFFFFFFFFu);
    std::unique_ptr<ByteArray> zero = thingtest::ThingTest::body(thingtest::ThingTest::heroRecord({}));
    hero->setPrivateContext(zero.get());
}

}  // namespace

// Both are defined here because the header only declares CContainerMgr, and destroying the
// unique_ptr to it needs the complete type.
DeckScreenFixture::DeckScreenFixture() = default;
DeckScreenFixture::~DeckScreenFixture() = default;

void DeckScreenFixture::SetUp() {
    CardFixture::SetUp();
    ASSERT_TRUE(execSql(kDeckRows));
    eng::FileUtils::getInstance()->purgeCachedEntries();
    app_.reset(new testsupport::TestGameApp());
    proxy_ = new HSocketProxy();
    mvc::Facade::getInstance()->registerProxy(proxy_);
    server_.accept();
    server_.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
    // The huge timeout keeps the login from expiring while a test runs, since the server only
    // collects frames.
    proxy_->setLoginTimeout(1.0e6f);
    proxy_->connect();
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return server_.frameCount() >= 1; }));
    // The first frame comes from connecting, not from a test, so it counts as already seen.
    seen_ = 1;

    containers_ = std::make_unique<CContainerMgr>();
    // Things and hero data left by an earlier test are cleared before the new hero arrives, so
    // that nothing old mixes with it.
    ThingTable::getInstance()->clear();
    resetHero();
    thingtest::ThingTest::heroArrives(1, thingtest::ThingTest::heroRecord({{29, 4}, {33, 2}, {149, 5}}));
    cards_ = new HCardPartProxy();
    mvc::Facade::getInstance()->registerProxy(cards_);
    mvc::Facade::getInstance()->registerMediator(new ToastRecorder());
    // Past the tutorial.
    Hero::getInstance()->setPropNum(86, 10);
    // The third argument is 1 for 7104 alone; the other six cards get 0.
    for (const auto& [id, count] :
         std::vector<std::pair<int, int>>{{7101, 3}, {7102, 2}, {7104, 1}, {7108, 2}, {7107, 1}, {7109, 1}, {7103, 1}})
        cards_->addCardID(id, count, id == 7104 ? 1 : 0);
}

void DeckScreenFixture::TearDown() {
    ThingTable::getInstance()->clear();
    // The hero's pointers are dropped while the containers still exist; those go further down.
    resetHero();
    // The socket goes while the application object it reports to still exists.
    delete mvc::Facade::getInstance()->removeProxy(HSocketProxy::NAME);
    proxy_ = nullptr;
    TeachManager::destroyInstance();
    HConfig::destroyInstance();
    app_.reset();
    containers_.reset();
    CardFixture::TearDown();
}

// Gives the recorder's own list, so a test can also clear it. It works once SetUp() has registered
// the recorder.
std::vector<std::string>& DeckScreenFixture::toasts() {
    auto* recorder =
        static_cast<ToastRecorder*>(mvc::Facade::getInstance()->retrieveMediator("DeckScreenToasts"));
    return recorder->texts;
}

// Each entry is one Card with its number of copies: {{7101, 3}, {7104, 1}} makes a list of two,
// not four.
void DeckScreenFixture::deck(int id, const std::string& name, const std::vector<std::pair<int, int>>& entries) {
    eng::Array* list = eng::Array::create();
    for (const auto& [card, copies] : entries) list->addObject(Card::create(card, copies));
    cards_->UpdateDeckID(id, name, 0, list);
}

// Pumping first lets requests still waiting in the client go out before the frames are counted.
std::vector<std::string> DeckScreenFixture::sent(std::size_t count) {
    app_->pump();
    return testsupport::sent::since(server_, seen_, count);
}

// The marker travels behind everything sent earlier on the same connection, so its arrival proves
// that the list is complete without a fixed wait.
std::vector<std::string> DeckScreenFixture::sentUpToMarker() {
    return testsupport::sent::beforeMarker(proxy_, server_, seen_);
}

::testing::AssertionResult DeckScreenFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(proxy_, server_, seen_);
}

testsupport::MessageBuilder DeckScreenFixture::action(uint16_t code) {
    return testsupport::MessageBuilder::message(5, 5).u16(code);
}

// The count byte is the number of different cards, not of copies. {{7101, 3}, {7104, 1}} gives 2,
// followed by two entries of three bytes each: a 16-bit id and an 8-bit number of copies.
std::string DeckScreenFixture::saveRequest(int deck, const std::string& name,
                                           const std::vector<std::pair<int, int>>& entries) {
    testsupport::MessageBuilder m =
        action(4299).u8(static_cast<uint8_t>(deck)).text(name, 16).u8(static_cast<uint8_t>(entries.size()));
    for (const auto& [id, copies] : entries) m.u16(static_cast<uint16_t>(id)).u8(static_cast<uint8_t>(copies));
    return m.bytes();
}

// Goes through the screen rather than calling the node, so a node lying on top gets the touch
// instead. A 56 x 56 box at (100, 50) is tapped at (128, 78). The pump then passes on what the tap
// caused.
void DeckScreenFixture::tapOn(const eng::Node* node) {
    const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(node);
    touch.tap(eng::Point(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f));
    app_->pump();
}

}  // namespace cardtest
