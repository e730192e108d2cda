#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Net/HSocketProxy.h"
#include "facade/Mediator.h"
#include "game/Config/DataCentreFixture.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/TestGameApp.h"

namespace mvc {
class Proxy;
}

namespace socialtest {

using Lines = std::vector<std::string>;

// A mediator that writes what it is told as lines.
class LineRecorder : public mvc::Mediator {
public:
    explicit LineRecorder(const std::string& name) : mvc::Mediator(name) {}
    Lines lines;
};

// The hero's private record as the server sends it on arrival: the actor id and the name, the rest zero.
std::string heroRecord(int actorId, const std::string& name);

// A log-in at a loopback fixture server: the static data, the socket proxy, the thing table and its context
// command (the hero arrives from the server), the area's own proxy, and a recorder of what the screens are told.
class SocialFixture : public testsupport::EngineFixture {
protected:
    // Sets up the world with `sql` in the static data and `own` registered after the thing table.
    void setUpWorld(const std::string& sql, mvc::Proxy* own);
    // Registers the recorder whose lines until() and take() read.
    void listen(LineRecorder* recorder);
    void TearDown() override;

    // Plays the log-in of `name` (actor `id`) and the hero's arrival with `uid` and `record`, then `script`,
    // and waits until the hero arrived.
    void logInAs(const std::string& name, int id, uint32_t uid, const std::string& record,
                 const std::function<void(testsupport::FixtureGameServer&)>& script);
    // The lines since the last call, once `last` is among them (or after the wait's bound).
    Lines until(const std::string& last);
    // The lines since the last call.
    Lines take();
    // The lines since the last call, once there are `count` of them (or after the wait's bound).
    Lines lines(std::size_t count);
    // Steps frames until `done` holds (10 s of real time at most).
    bool waitFor(const std::function<bool()>& done);

    // The client's messages since the last call, waiting for at least `count`.
    std::vector<std::string> sent(std::size_t count = 0);
    ::testing::AssertionResult nothingSent();

    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<CContainerMgr> containers_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    std::unique_ptr<testsupport::FixtureGameServer> server_;
    HSocketProxy* proxy_ = nullptr;
    HMainContextCommand contextCommand_;
    std::size_t seen_ = 0;

private:
    LineRecorder* lineRecorder_ = nullptr;
    std::size_t read_ = 0;
};

}  // namespace socialtest
