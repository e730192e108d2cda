/*
 * Sets up and takes down a running timed activity proxy for tests: a database with known rows, the
 * configuration read from it, an application object, a socket proxy and a listener that records
 * what the hall is told. Messages can be handed straight to the socket proxy with recv(), or a
 * test can call connect() to reach a local server and then look at the requests sent. The parts
 * depend on one another, so the order of setup and teardown matters.
 */
#include "game/Model/Shop/TimedActivityProxyFixture.h"

#include <ctime>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Model/Shop/TimedActivityEvents.h"
#include "support/FrameStepper.h"
#include "support/SentRequests.h"
#include "support/TestDatabase.h"
#include "support/TestGameApp.h"

namespace timedproxytest {

namespace {

// The kaibao table is emptied first, so packs 31 and 32 are its only rows; the 99 among the
// targets of template 1901 matches neither. Template 40001 is larger than a signed 16-bit number
// can hold.
const char* const kRows =
    "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_name, "
    "timeActivity_targets, timeActivity_discountBao, timeActivity_discountTool, timeActivity_discount, "
    "timeActivity_gold, timeActivity_silver, timeActivity_tp) VALUES "
    "('101', '1', 'Pack rush', '{{1,5,{(2,3001)}},{1,10}}', '0', '0', '0', '0', '0', '0'),"
    "('102', '9', 'Log-in week', '', '0', '0', '0', '0', '0', '0'),"
    "('103', '6', 'Raids', '', '0', '0', '0', '0', '0', '0'),"
    "('104', '5', 'Plain', '', '0', '0', '0', '0', '0', '0'),"
    "('701', '7', 'Skipped', '', '0', '0', '0', '0', '0', '0'),"
    "('1001', '10', 'Rank', '', '0', '0', '0', '0', '0', '0'),"
    "('501', '50', 'Pack sale', '', '1', '0', '80', '0', '0', '0'),"
    "('502', '50', 'Item sale', '', '0', '1', '70', '0', '0', '0'),"
    "('503', '50', 'No sale', '', '1', '0', '100', '0', '0', '0'),"
    "('1301', '14', 'Badges', "
    "'{{14,31,{(3,1,2,50,Shop_zhekou_50),(3,1,5,80,Shop_zhekou_80)}},{14,32}}', '0', '0', '0', '5', '6', "
    "'7'),"
    "('1901', '19', 'Timed packs', '{{19,31,0,{(2,1)}},{19,99,0,{(2,1)}},{17,32,3}}', '0', '0', '0', '0', "
    "'0', '0'),"
    "('40001', '1', 'Wide', '{{1,5}}', '0', '0', '0', '0', '0', '0');"
    "DELETE FROM kaibao;"
    "INSERT INTO kaibao (kaibao_ID, kaibao_name, kaibao_silver, kaibao_gold, kaibao_pic, kaibao_discount) "
    "VALUES "
    "('31', 'Both', '500', '40', 'pack31', '100'), ('32', 'Gold', '0', '100', 'pack32', '90');";

// Differs from the name used by the Events recorder, so the two listeners can be registered side
// by side.
constexpr const char* kListenerName = "TimedActivityProxyFixtureListener";

class Listener : public mvc::Mediator {
public:
    explicit Listener(std::vector<std::string>* out) : mvc::Mediator(kListenerName), out_(out) {}
    std::vector<std::string> listNotificationInterests() override { return timedactivitytest::eventNames(); }
    // The bodies live only while they are delivered.
    void handleNotification(mvc::Notification* n) override { out_->push_back(timedactivitytest::eventLine(n)); }

private:
    std::vector<std::string>* out_;
};

}  // namespace

void TimedActivityProxyFixture::SetUp() {
    EngineFixture::SetUp();
    db_ = std::make_unique<testsupport::TestDatabase>(kRows);
    // A failed assertion leaves SetUp at once, before the centre and socket exist. TearDown still
    // runs, which is why it tests those pointers.
    ASSERT_TRUE(db_->ok());
    centre_ = new ConfigDataCenter();
    // Needs the database opened above, with its rows already in place.
    centre_->Create();
    app_ = std::make_unique<testsupport::TestGameApp>();
    app_->setConfigDataCenter(centre_);
    auto* f = mvc::Facade::getInstance();
    socket_ = new HSocketProxy();
    f->registerProxy(socket_);
    proxy_ = new HTimedActivityProxy();
    f->registerProxy(proxy_);
    // Both names share one command object that belongs to the fixture; the facade is given only
    // its address.
    f->registerCommand("ACTIVITY_MSG", &command_);
    f->registerCommand("ACTIVITY_GAIN_PRIZE", &command_);
    f->registerMediator(new Listener(&heard_));
}

void TimedActivityProxyFixture::TearDown() {
    // Closed while the facade and its proxies still exist, since destroying the facade comes next.
    if (socket_) socket_->doClosed();
    mvc::Facade::destroyInstance();
    HConfig::destroyInstance();
    app_.reset();
    // The first drain lets pooled objects go while the centre is still alive; the second clears
    // what its release leaves in the pool. The database goes last of these, after everything that
    // was built on it.
    eng::AutoreleasePool::getInstance()->drain();
    if (centre_) centre_->release();
    eng::AutoreleasePool::getInstance()->drain();
    db_.reset();
    EngineFixture::TearDown();
}

// Builds a status 4 message, the full time record. Only the close and end times vary, and they are
// the second and fourth time fields; the parameters come in the opposite order, end before close.
MessageBuilder TimedActivityProxyFixture::times(int templet, int id, int status, const std::string& end,
                                                const std::string& close) {
    return activity(templet, id, 4)
        .u8(static_cast<uint8_t>(status))
        .text("2023-01-01 00:00:00", 20)
        .text(close, 20)
        .text("2023-01-01 00:00:00", 20)
        .text(end, 20)
        .text("ex1", 9)
        .text("ex2", 9);
}

// The start time is in microseconds, so it is divided down before the offset is added; a negative
// offset gives a time in the past. The text is in local time and takes 19 characters plus the
// terminator.
std::string TimedActivityProxyFixture::timeFromNow(long long seconds) {
    const std::time_t when = static_cast<std::time_t>(kStartTime / 1000000LL + seconds);
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void TimedActivityProxyFixture::recv(const MessageBuilder& message) {
    // Held in a variable so that pointer and length refer to the same bytes and stay valid during
    // the call.
    std::string bytes = message.bytes();
    socket_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
}

// Keeps the array's order, and a null array gives an empty list. The cast is unchecked, so every
// entry must be an ITimeActivity.
std::vector<int> TimedActivityProxyFixture::ids(eng::Array* activities) {
    std::vector<int> out;
    if (!activities) return out;
    for (eng::Ref* entry : *activities)
        out.push_back(static_cast<ITimeActivity*>(entry)->getActivityID());
    return out;
}

void TimedActivityProxyFixture::connect() {
    // The server has to be started before its port can be put into the settings, and the settings
    // must be in place before the socket connects.
    server_.start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
    // Long enough that stepping frames in a test does not run into the log-in timeout.
    socket_->setLoginTimeout(1.0e6f);
    socket_->connect();
    ASSERT_TRUE(waitFor([this] { return server_.frameCount() >= 1; }));
    // Frames sent while connecting are counted as seen, so sent() and nothingSent() look only at
    // what comes after.
    seen_ = server_.frameCount();
}

std::vector<std::string> TimedActivityProxyFixture::sent(std::size_t count) {
    // The result of the wait is dropped: if too few frames arrive, no failure is raised here, and
    // the caller has to notice it in the returned list.
    waitFor([&] { return server_.frameCount() >= seen_ + count; });
    return testsupport::sent::since(server_, seen_, count);
}

::testing::AssertionResult TimedActivityProxyFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(socket_, server_, seen_);
}

bool TimedActivityProxyFixture::waitFor(const std::function<bool()>& done) {
    // The application is pumped before each check, so that work still queued there can bring about
    // the awaited condition.
    return testsupport::FrameStepper().waitFor([&] {
        app_->pump();
        return done();
    });
}

}  // namespace timedproxytest
