/*
 * Builds the surroundings in which the guild screen tests run: extra strings and guild levels, a
 * hero, the guild model with its command, and the hidden hall with its mediator. Tests call
 * connect with a script for the local server, act on the screens and pump the app through waitFor
 * until the answers have arrived. seen_ holds how many frames from the client are already
 * accounted for, so the checks for sent requests look only at later ones. TearDown unregisters and
 * deletes what SetUp registered, because the facade and the hero are shared between tests.
 */
#include "game/View/Social/GuildScreenFixture.h"

#include <fstream>
#include <sstream>

#include "Game/Command/Social/GuildCommand.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Social/HGuildHallLayer.h"
#include "Game/View/Social/HGuildHallMediator.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Model/Objects/ThingFixture.h"
#include "support/FrameStepper.h"
#include "support/NodeQuery.h"
#include "support/SentRequests.h"

namespace guildtest {

namespace {

constexpr const char* kToastRecorder = "GuildScreenToasts";

// The requests served by the one guild command. SetUp and TearDown both walk this list, so a name
// added here is registered and removed alike.
const char* const kRequests[] = {
    "GUILD_CS_SEARCH",        "GUILD_CS_CREATEGUILD",     "GUILD_CS_JOINGUILD",       "GUILD_CS_GETRANKLIST",
    "GUILD_CS_INVITIESLIST",  "GUILD_CS_CONTRIBUTE",      "GUILD_CS_HANDLEAPPLY",     "GUILD_CS_SENDINVITED",
    "GUILD_CS_UPGRADE",       "GUILD_CS_UPGRADE_SCIENCE", "GUILD_CS_NOTICEBOX_EVENT", "GUILD_CS_QUITGUILD",
    "GUILD_CS_MODIFYANNOUNCE"};

// Each key gets "#" and its own name as text, so a toast like "#JoinGuildRequenset" shows which
// key was used.
const char* const kKeys[] = {
    "GuildLabel",        "Chairman", "search", "guildRank",          "guildName",     "guildGrade",
    "guildNumberPeople", "OK",       "Cancel", "JoinGuildRequenset", "InputUnlawful", "confirmModify"};

// Collects the text of every float message. It keeps only a pointer to the fixture's vector, so it
// has to be removed before the fixture goes. A message without a body is recorded as "-", so it
// still counts.
class ToastRecorder : public mvc::Mediator {
public:
    explicit ToastRecorder(std::vector<std::string>* out) : mvc::Mediator(kToastRecorder), out_(out) {}
    std::vector<std::string> listNotificationInterests() override { return {"FLOAT_MESSAGE"}; }
    void handleNotification(mvc::Notification* n) override {
        auto* text = static_cast<eng::String*>(n->getBody());
        out_->push_back(text ? text->str() : "-");
    }

private:
    std::vector<std::string>* out_;
};

// The hero is a singleton, so this runs before and after a test to keep guild, post and record
// from reaching the next one.
void resetHero() {
    Hero* hero = Hero::getInstance();
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    hero->setUID(0xFFFFFFFFu);
    hero->setClanName("");
    hero->setClanPost(0);
    std::unique_ptr<ByteArray> zero = thingtest::ThingTest::body(thingtest::ThingTest::heroRecord({}));
    hero->setPrivateContext(zero.get());
}

}  // namespace

GuildScreenFixture::GuildScreenFixture() = default;
GuildScreenFixture::~GuildScreenFixture() = default;

void GuildScreenFixture::SetUp() {
    HallFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so going on has to be
    // prevented here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(execSql(
        "INSERT INTO StringRes VALUES ('30025', 'Reach level %1 first (%1)', ''), ('30408', 'Name too long', "
        "''), "
        "('30409', 'Name refused', ''), ('30410', 'We welcome all', ''), ('30347', 'Create a guild', ''), "
        "('30348', 'Guild name', ''), ('30350', 'Needs', ''), ('30351', 'Level 9', ''), ('30100', ' silver', "
        "''), "
        "('30344', 'Leave the guild?', ''), ('40415', 'Announcement refused', ''), ('90198', 'Weekly "
        "activity', ''), "
        "('30556', 'Member', ''), ('30557', 'Officer', ''), ('30559', 'Vice', ''), ('30558', 'President', "
        "''), "
        "('30547', 'min', ''), ('30548', 'd', ''), ('30549', 'h', ''), ('30343', 'Online', ''), "
        "('30499', 'asks to join', ''), ('30147', 'Guild', ''), ('30485', 'invites you', '');"));
    // Only levels 1 and 2 get a row, which lets tests see what the screens show for a level
    // without one.
    ASSERT_TRUE(execSql("INSERT INTO Guild (Guild_level, Guild_menbers) VALUES ('1', '20'), ('2', '25');"));
    const std::string path = pictures() + "/LocalizedString.plist";
    std::stringstream old;
    old << std::ifstream(path).rdbuf();
    std::string plist = old.str();
    std::string keys;
    for (const char* key : kKeys)
        keys += std::string("<key>") + key + "</key><string>#" + key + "</string>\n";
    // The last closing dict tag is the outermost one, so the keys land at the top level. The plist
    // must contain it: otherwise rfind gives npos and insert throws.
    plist.insert(plist.rfind("</dict>"), keys);
    std::ofstream(path) << plist;
    // The file may have been read already; both caches are dropped so that the added keys are
    // found.
    eng::FileUtils::getInstance()->purgeCachedEntries();
    HLocalizedStringGetter::reset();

    app_.reset(new testsupport::TestGameApp());
    mvc::Facade* facade = mvc::Facade::getInstance();
    socket_ = new HSocketProxy();
    facade->registerProxy(socket_);
    containers_ = std::make_unique<CContainerMgr>();
    ThingTable::getInstance()->clear();
    resetHero();
    thingtest::ThingTest::heroArrives(1, thingtest::ThingTest::heroRecord({{4, kHeroId}}));
    Hero::getInstance()->setName("Kai");
    // Level 20 and 6000 silver lie above the limits of 9 and 5000 for creating a guild, so tests
    // start with those conditions met.
    setLevelRecord(20);
    setProps({{84, 6000}});

    guilds_ = new GuildProxy();
    facade->registerProxy(guilds_);
    command_ = new GuildCommand();
    facade->registerCommand("CLAN_MSG", command_);
    for (const char* name : kRequests)
        facade->registerCommand(name, command_);
    facade->registerMediator(new ToastRecorder(&toasts));
    // Stays hidden until openHall sends the notification to show it.
    hall_ = addScreenWithMediator<HGuildHallLayer, HGuildHallMediator>(0);
    hall_->setVisible(false);
}

void GuildScreenFixture::TearDown() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    // The hall is missing if SetUp stopped early. The screens go first, while mediators and
    // proxies still exist, and the frames after it let their removal finish.
    if (hall_) hall_->removeUI();
    // These screens are children of the root node, so removing the hall does not take them along.
    HGuildHallMediator::closeRootGuildScreens();
    run(0.05f);
    delete facade->removeMediator(HGuildHallMediator::NAME);
    delete facade->removeMediator(kToastRecorder);
    facade->removeCommand("CLAN_MSG");
    for (const char* name : kRequests)
        facade->removeCommand(name);
    // All request names share this one object, so it is deleted once, after the last name is gone.
    delete command_;
    delete facade->removeProxy(GuildProxy::NAME);
    ThingTable::getInstance()->clear();
    resetHero();
    delete facade->removeProxy(HSocketProxy::NAME);
    socket_ = nullptr;
    TeachManager::destroyInstance();
    HConfig::destroyInstance();
    app_.reset();
    containers_.reset();
    HallFixture::TearDown();
}

testsupport::MessageBuilder GuildScreenFixture::clan(uint8_t operation) {
    return testsupport::MessageBuilder::message(5, 18).u8(operation);
}

// Pumps the app before each check, since answers reach the model only through the pump.
bool GuildScreenFixture::waitFor(const std::function<bool()>& done) {
    return testsupport::FrameStepper().waitFor([&] {
        app_->pump();
        return done();
    });
}

void GuildScreenFixture::connect(const Script& script) {
    // The first frame the client sends on connecting is accepted whatever it holds. The test's
    // script is added before the server starts and so begins with the second frame.
    server_.accept().expectFrame();
    if (script) script(server_);
    server_.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
    // Far longer than any stepped time in a test, so the login cannot time out.
    socket_->setLoginTimeout(1.0e6f);
    socket_->connect();
    ASSERT_TRUE(
        testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] { return server_.frameCount() >= 1; }));
    // The connecting frame is accounted for and will not be reported as a request.
    seen_ = 1;
}

// Sends the marker that a script waits for before it gives its next answer, and counts it as seen.
void GuildScreenFixture::trigger() {
    testsupport::sent::sendMarker(socket_);
    app_->pump();
    ++seen_;
}

void GuildScreenFixture::finishScript() {
    EXPECT_TRUE(waitFor([this] { return server_.scriptDone(); }));
    EXPECT_EQ(std::vector<std::string>(), server_.failures());
    // Takes the scripted frames as seen, so that nothingSent afterwards reports only extra ones.
    seen_ = server_.frameCount();
}

void GuildScreenFixture::openHall() {
    mvc::Facade::getInstance()->sendNotification("ShowHGuildHall_E");
    run(0.1f);
}

void GuildScreenFixture::tapOn(const eng::Node* node) {
    ASSERT_NE(nullptr, node);
    const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(node);
    // Taps the centre of the node's box in world coordinates, then runs one frame so that the
    // effect can show.
    touch.tap(eng::Point(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f));
    run(1.0f / 60.0f);
}

// Returns the frames sent after those already seen, up to a marker it sends itself, so it needs no
// waiting time to know that the list is complete.
std::vector<std::string> GuildScreenFixture::sentUpToMarker() {
    app_->pump();
    return testsupport::sent::beforeMarker(socket_, server_, seen_);
}

::testing::AssertionResult GuildScreenFixture::nothingSent() {
    app_->pump();
    return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
}

std::string GuildScreenFixture::searchRequest(int page, const std::string& guild,
                                              const std::string& chairman) {
    return testsupport::MessageBuilder::message(5, 18)
        .u8(11)
        .i32(page)
        .text(guild, 32)
        .text(chairman, 32)
        .bytes();
}

// Replaces the hero's whole record, so name and property 84 are set again. A test that wants
// another amount of silver must set it after this call.
void GuildScreenFixture::setLevelRecord(int level) {
    std::unique_ptr<ByteArray> record =
        thingtest::ThingTest::body(thingtest::ThingTest::heroRecord({{4, kHeroId}, {29, level}}));
    Hero* hero = Hero::getInstance();
    hero->setPrivateContext(record.get());
    hero->setName("Kai");
    setProps({{84, 6000}});
}

// Sets the name only; level, wealth and members of the clan are left to the caller.
void GuildScreenFixture::joinGuild(const std::string& name) {
    Hero::getInstance()->setClanName(name);
}

}  // namespace guildtest
