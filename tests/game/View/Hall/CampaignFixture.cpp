/*
 * Builds the world that the campaign screen tests run in: database rows, a clean hero, a socket
 * proxy talking to a local fixture server, and a recorder of notifications. SetUp brings these up
 * in dependency order and returns once the client's first frame has reached the server. After that
 * a test drives the client from two sides: send() raises a notification as the game would, and
 * recv() hands the proxy a server message. The results are read back through sent(), nothingSent()
 * and toasts(), with seen_ marking how far the server's frames have been accounted for.
 */
#include "game/View/Hall/CampaignFixture.h"

#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "support/HeroReset.h"
#include "support/NodeQuery.h"
#include "support/PictureFiles.h"
#include "support/SentRequests.h"

namespace campaign {

namespace {
std::string q(int value) { return "'" + std::to_string(value) + "'"; }
}  // namespace

// An empty name falls back to the scene number, so sceneRows(2) gives the node "Chapter 2" and the
// background maps/SectionMap_bg_2.jpg. The values are pasted into the SQL unescaped, so a name
// must not contain a single quote.
std::string sceneRows(int scene, int minLevel, int maxLevel, const std::string& name) {
    const std::string id = std::to_string(scene);
    return "INSERT INTO Scenes VALUES (" + q(scene) + ", 'scene_" + id + "', " + q(minLevel) + ", " + q(maxLevel) +
           ");INSERT INTO ScenesNode VALUES (" + q(scene) + ", '" + (name.empty() ? "Chapter " + id : name) +
           "', '1', 'maps/SectionMap_bg_" + id + ".jpg', '960', '640', " + q(30 + scene) + ");";
}

std::string pointRow(int point, int scene, int backgroundText, int card, int tipText) {
    return "INSERT INTO PathPoint VALUES (" + q(point) + ", " + q(scene) + ", '{100,100}', '0', " +
           q(backgroundText) + ", " + q(card) + ", " + q(tipText) + ", '1', '0');";
}

// The path point is not passed in but taken from the id: 204002 / 1000 gives point 204, so ids
// must follow the point * 1000 + n pattern. The last column becomes 1 only when a card prize is
// set.
std::string triggerRow(int id, int type, const std::string& des, int repeat, int exp, int silver, int cardPrize) {
    const int point = id / 1000;
    return "INSERT INTO TriggerContexts VALUES (" + q(id) + ", " + q(point) + ", " + q(type) + ", '" + des + "', '0', " +
           q(repeat) + ", " + q(point) + ", '3', " + q(silver) + ", " + q(exp) + ", '1', " + q(cardPrize) + ", " +
           q(cardPrize > 0 ? 1 : 0) + ");";
}

void CampaignFixture::SetUp() {
    ScreenFixture::SetUp();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The search paths are copied before the data centre is built and added back after it, so the
    // lookup of shipped files does not depend on what that construction leaves behind. The
    // writable path follows, because picture() writes there.
    const std::vector<std::string> paths = files->getSearchPaths();
    centre_ = std::make_unique<gameconfig::DataCentre>(sql(), true);
    for (const std::string& path : paths) files->addSearchPath(path, false);
    files->addSearchPath(writablePath(), true);
    HLocalizedStringGetter::reset();
    testsupport::resetHero();
    CDataCenter::GetInstance()->clear();
    Hero* hero = Hero::getInstance();
    // A card part that is already there is kept, and clearCards() below empties it either way, so
    // tests start with no cards and no decks.
    if (!hero->getPart(PART_ID_CARD)) {
        CardPart* part = CardPart::create();
        if (part->create(hero, nullptr)) hero->addPart(part);
    }
    clearCards();
    app_.reset(new testsupport::TestGameApp());
    mvc::Facade* facade = mvc::Facade::getInstance();
    proxy_ = new HSocketProxy();
    facade->registerProxy(proxy_);
    facade->registerProxy(new HCardPartProxy());
    // The command is a member lent by address, so it has to outlive its registration: TearDown
    // destroys the facade while the fixture still exists.
    for (const char* name : {"REV_CMD_ROOT_SCENEMGR", "REQ_OPEN_SCENE", "SCENE_TRIGGER_CLICK", "REQ_LEAVE_SCENE"})
        facade->registerCommand(name, &command_);
    heard_.reset(new testsupport::NotificationRecorder(
        {"OPENSCENE_SUCCESS", "HDialogWaitOpen_E", "HDialogWaitClose_E", "ShowHWorldMapLayer_E",
         "ShowHGameHallLayer_E", "ShowHSectionMapLayer_E", "RemoveHSectionMapLayer_E", "RemoveHWorldMapLayer_E",
         "SCENE_TRIGGER_CHANGE", "THRONG_MAP_BY_GOLD_RESULT", "FLOAT_MESSAGE", "DECK_GET_DECKITEMS",
         "ShowHEnergyLayer_E", "RemoveHEnergyLayer_E", "OPEN_HPATH_POINT_E", "Notify_ShowEnergySmallView",
         "ShowHShopLayer_E", "ShowHSmithStoreLayer_E", "AutoCard_E"},
        "CampaignRecorder"));
    // The steps are queued in the order they are played: the connection is accepted first, then
    // come the test's own steps from script(). The port is read for HConfig after start() and
    // before connect().
    server_.accept();
    script(server_);
    server_.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
    // The fixture server plays no log-in: a test that runs a while keeps its connection.
    proxy_->setLoginTimeout(1.0e6f);
    proxy_->connect();
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return server_.frameCount() >= 1; }))
        << "no connection";
    // The one frame awaited above counts as seen, so the first sent() of a test returns only what
    // the test itself caused.
    seen_ = 1;
}

void CampaignFixture::TearDown() {
    // A scene request left unanswered keeps the command waiting; the next test starts without it.
    HSceneMgrCommand::endWait();
    // The recorder goes before the facade whose notifications it listens to. The cards are cleared
    // before the hero is reset, while the card part can still be looked up.
    heard_.reset();
    mvc::Facade::destroyInstance();
    HConfig::destroyInstance();
    CDataCenter::GetInstance()->clear();
    clearCards();
    testsupport::resetHero();
    app_.reset();
    centre_.reset();
    HLocalizedStringGetter::reset();
    ScreenFixture::TearDown();
}

// Does nothing when the hero has no card part, since the cast of a null or different part yields
// null.
void CampaignFixture::clearCards() {
    if (auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD))) {
        part->getCards()->removeAllObjects();
        part->getDecks()->removeAllObjects();
    }
}

std::vector<std::string> CampaignFixture::sent(std::size_t count) {
    return testsupport::sent::since(server_, seen_, count);
}

::testing::AssertionResult CampaignFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(proxy_, server_, seen_);
}

void CampaignFixture::recv(const std::string& message) {
    // The message goes straight into the proxy from a mutable copy and does not travel over the
    // fixture server's connection, so no waiting is needed between the call and the checks.
    std::vector<char> bytes(message.begin(), message.end());
    proxy_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
}

void CampaignFixture::send(const std::string& name, eng::Ref* body) {
    mvc::Facade::getInstance()->sendNotification(name, body);
}

void CampaignFixture::sendInt(const std::string& name, int value) { send(name, eng::Integer::create(value)); }

void CampaignFixture::picture(const std::string& name, int width, int height, uint32_t rgb) {
    // The colour is unpacked from 0xRRGGBB by shifting and cutting to a byte: 0x3c465a gives red
    // 0x3c, green 0x46 and blue 0x5a. Alpha is fixed at 255.
    ASSERT_TRUE(testsupport::writeFilledPng(writablePath() + name, width, height,
                                            static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                            static_cast<uint8_t>(rgb), 255));
}

std::vector<std::string> CampaignFixture::toasts() const {
    std::vector<std::string> texts;
    for (const auto& entry : heard_->entries())
        if (entry.name == "FLOAT_MESSAGE") texts.push_back(entry.bodyText);
    return texts;
}

// Taps the node's own position, which lies on the node's middle only if it is anchored there.
void CampaignFixture::tapNode(eng::Node* node) { touch.tap(testsupport::NodeQuery::worldPosition(node)); }

}  // namespace campaign
