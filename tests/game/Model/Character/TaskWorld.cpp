/*
 * Builds the client side of the task tests: SQL rows, message builders and a world object that
 * wires proxies, commands and a recorder to one facade. A test constructs the world, may call
 * connect() to play server steps, then pumps the app and reads recorded notifications or sent
 * requests. The facade singleton joins the parts, while seen_ marks how many client frames have
 * been read. sent() and nothingSent() have a server to look at once connect() has run.
 */
#include "game/Model/Character/TaskWorld.h"

#include <gtest/gtest.h>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/platform/FileUtils.h"
#include "support/HeroReset.h"
#include "support/SentRequests.h"
#include "Game/Model/Character/IGroupDataProxy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"

namespace tasktest {

// The four task tables and TaskDes are emptied first, so the ids below stand alone in them.
// StringRes is not emptied: its rows here are added to what it already holds.
std::string taskTablesSql() {
    return "DELETE FROM TaskTemplet; DELETE FROM TaskTarget; DELETE FROM TaskPrize; DELETE FROM TaskGroup; "
           "DELETE FROM TaskDes;"
           "INSERT INTO TaskGroup VALUES ('11','1'),('12','1'),('21','2'),('31','3'),('41','4'),('51','5');"
           "INSERT INTO TaskTemplet VALUES ('100','Reach the gate','1','1','0'),"
           "('101','Clear the gate thrice','2','2','10'),('102','Open a pack','1','1','0'),"
           "('200','Daily duty','1','3','0'),('300','A far land','1','1','0'),"
           "('400','No prize','1','1','0'),('500','No goal','1','1','0');"
           "INSERT INTO TaskTarget VALUES ('100','2','Win the gate battle','{triggerid=101001;;}'),"
           "('101','3','Win the gate battle','{triggerid=101001;num=3;;}'),"
           "('102','9','Open a card pack','{;}'),"
           "('200','15','Play today','{;}'),('200','1','Reach level 2','{level=2;;}'),"
           "('300','2','Win far away','{triggerid=901001;;}'),"
           "('400','1','Reach level 2','{level=2;;}');"
           "INSERT INTO TaskPrize VALUES ('100','0','100','50','0','0','0','0','0','{}'),"
           "('101','5','0','0','3','0','0','0','0','{}'),('102','0','10','0','0','0','0','0','0','{}'),"
           "('200','0','0','20','0','4','1001','1','2','{4001=2;4002=1;;}'),"
           "('300','0','1','0','0','0','0','0','0','{}'),('500','0','1','0','0','0','0','0','0','{}');"
           "INSERT INTO TaskDes VALUES ('1','Go to the gate and win.'),('2','Win three times.'),"
           "('3','Every day a little.');"
           "INSERT INTO StringRes VALUES ('30524','Hand in: ','{0,0}'),('30525','Win at %1','{0,0}'),"
           "('30449','Not enough gold','{0,0}'),('10133','Tasks live here','{0,0}');";
}

// The length counts bytes, not entries: a u16 key and an i32 value take 6 bytes, so the four
// entries of the overload below give 24. It is cast to u16, which holds up to 10922 entries.
MessageBuilder update(const std::vector<std::pair<int, int>>& entries) {
    MessageBuilder message = arrival::ArrivalTest::action(42, 4326).u16(static_cast<uint16_t>(entries.size() * 6));
    for (const auto& entry : entries) message.u16(static_cast<uint16_t>(entry.first)).i32(entry.second);
    return message;
}

// Keys 1, 2, 6 and 21 carry the group, template, status and new mark, in that order.
MessageBuilder update(int group, int templet, int status, int isNew) {
    return update({{1, group}, {2, templet}, {6, status}, {21, isNew}});
}

std::string request(int action, int group) {
    return MessageBuilder::message(5, 5).u16(static_cast<uint16_t>(action)).u16(static_cast<uint16_t>(group)).bytes();
}

void setHero(const std::vector<std::pair<int, int>>& properties) {
    for (const auto& property : properties) Hero::getInstance()->setPropNum(property.first, property.second);
}

namespace {

// The body arrives as an untyped pointer, so this renderer fits notifications whose body points to
// an int. Null is rendered as a word instead of being read.
std::string intBody(void* body, const std::string& type) {
    (void)type;
    return body ? std::to_string(*static_cast<int*>(body)) : "null";
}

}  // namespace

TaskWorld::TaskWorld(bool freshFacade) {
    // This must come before the first registration below, since whatever was registered earlier
    // goes with the old instance.
    if (freshFacade) mvc::Facade::destroyInstance();
    centre_ = std::make_unique<gameconfig::DataCentre>(taskTablesSql(), true);
    // The pictures and texts of the resources stay reachable.
    eng::FileUtils::getInstance()->addSearchPath(VULD_TEST_RESOURCE_DIR);
    HLocalizedStringGetter::reset();
    app_ = std::make_unique<testsupport::TestGameApp>();
    mvc::Facade* facade = mvc::Facade::getInstance();
    // The raw pointers to the proxies and the recorder are kept for access. This class does not
    // delete them; they are handed to the facade.
    socket_ = new HSocketProxy();
    facade->registerProxy(socket_);
    tasks_ = new HTaskPartProxy();
    facade->registerProxy(tasks_);
    // The facade receives the address of a member, so it must be gone before this object's members
    // are. The destructor therefore destroys it first.
    facade->registerCommand(HMainActionCommand::NAME, &actionCommand_);
    // One command object serves all four notifications.
    for (const char* name : {"TASK_UPDATE_E", "C_TASK_PRIZE", "TASKVIEW_EVENT", "LOGOUT_CLEARDATA"})
        facade->registerCommand(name, &taskCommand_);
    std::map<std::string, arrival::BodyRecorder::Render> renderers = {
        {"E_TASK",
         [](void* body, const std::string& type) {
             // A cast back from void* is right when the sender passed this same interface pointer;
             // no pointer adjustment happens on the way. Group 31 with status 2 is rendered as
             // "31,2".
             auto* group = static_cast<IGroupDataProxy*>(body);
             (void)type;
             return std::to_string(group->GetGroupID()) + "," + std::to_string(group->GetStatus());
         }},
        {"OpenSectionTrigger_E", intBody},
        {"REQ_ENTER_ZONE", intBody},
        {"REQ_OPEN_SCENE",
         [](void* body, const std::string& type) {
             (void)type;
             // Unlike intBody, this reads the body without a null check, so the notification must
             // carry an Integer.
             return std::to_string(static_cast<eng::Integer*>(body)->getValue());
         }},
    };
    recorder_ = new arrival::BodyRecorder(
        {"E_TASK", "E_TASK_FINISHING", "CC_TASK_UPDATE", "RemoveHTaskLayer_E", "ShowHGameHallLayer_E",
         "ShowHWorldMapLayer_E", "OpenSectionTrigger_E", "REQ_OPEN_SCENE", "REQ_ENTER_ZONE", "ShowHSmithStoreLayer_E",
         "FUSIONROOM_CS_EVENT", "ShowHShopLayer_E", "ShowHCastle_E", "ShowHPortLayer_E", "FRIEND_CS_EVENT",
         "ShowHEnergyLayer_E", "HGameHallLoadResource", "FLOAT_MESSAGE"},
        renderers);
    facade->registerMediator(recorder_);
}

TaskWorld::~TaskWorld() {
    // The order is written out because the pool has to be drained between two member resets, which
    // plain member destruction could not do.
    mvc::Facade::destroyInstance();
    HLocalizedStringGetter::reset();
    testsupport::resetHero();
    HConfig::destroyInstance();
    server_.reset();
    app_.reset();
    // Drained after the app is gone but before the data centre goes, so objects released here
    // still die while the tables exist.
    eng::AutoreleasePool::getInstance()->drain();
    centre_.reset();
}

void TaskWorld::connect(const std::function<void(testsupport::FixtureGameServer&)>& script) {
    server_ = std::make_unique<testsupport::FixtureGameServer>();
    // The steps are queued before start(): accept the client, take its opening frame, then
    // whatever the script adds.
    server_->accept().expectFrame();
    script(*server_);
    server_->start();
    // The port is known from the server object, so the config is set after that exists and before
    // the socket connects.
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_->port());
    socket_->connect();
    // A failed ASSERT returns from this function alone; the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(pumpUntil([this] { return server_->frameCount() >= 1; })) << "no connection";
    // Counts the opening frame as read, so sent() starts with the one after it.
    seen_ = 1;
}

bool TaskWorld::pumpUntil(const std::function<bool()>& done) {
    return testsupport::sent::pumpUntil([this] { app_->pump(); }, done);
}

bool TaskWorld::waitFor(const std::string& name, std::size_t count) {
    return pumpUntil([this, name, count] {
        std::size_t seen = 0;
        // The bar is part of the comparison, so waiting for "E_TASK" does not count lines of
        // "E_TASK_FINISHING". Lines are recounted on every check, and more than the wanted count
        // also ends the wait.
        for (const std::string& line : recorder_->lines)
            if (line.compare(0, name.size() + 1, name + "|") == 0) ++seen;
        return seen >= count;
    });
}

Lines TaskWorld::sent(std::size_t count) {
    if (!server_) return {};
    return testsupport::sent::since(*server_, seen_, count);
}

::testing::AssertionResult TaskWorld::nothingSent() {
    // Without a server the check fails instead of passing with nothing examined.
    if (!server_) return ::testing::AssertionFailure() << "no server";
    return testsupport::sent::nothingBeforeMarker(socket_, *server_, seen_);
}

}  // namespace tasktest
