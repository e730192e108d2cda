#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Command/Character/HTaskCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Net/HSocketProxy.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/Config/DataCentreFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"

namespace tasktest {

using Lines = std::vector<std::string>;
using testsupport::MessageBuilder;

// The task tables of the tests: groups 11 and 12 (main), 21 (extension), 31 (daily), 41 (activity),
// 51 (type 5), 61 (no template row); templates 100 (a stage), 101 (a stage three times, gold 10),
// 102 (the next task of the chain), 200 (daily, goods and a card), 300 (a stage of a missing scene),
// 400 (no prize row), 500 (no goal row).
std::string taskTablesSql();

// A task update (5, 5) action 4326 of the hero: u16 byte length, then u16 key and i32 value pairs.
MessageBuilder update(const std::vector<std::pair<int, int>>& entries);
MessageBuilder update(int group, int templet, int status, int isNew = 0);
// The request (5, 5) of a task action naming a group.
std::string request(int action, int group);
// Sets hero properties (id, value); resetHero() clears them.
void setHero(const std::vector<std::pair<int, int>>& properties);

// A facade with the socket proxy, the task proxy, the thing-action and task commands, the data centre
// over the task tables and a recorder of the task notifications and jumps (bodies rendered: "E_TASK"
// as group id and status, pointer bodies as their int, an engine integer as its value). connect() runs a
// fixture game server playing the given steps once the client's first frame arrived.
class TaskWorld {
public:
    // With freshFacade false the facade in place (a screen fixture's) is kept.
    explicit TaskWorld(bool freshFacade = true);
    ~TaskWorld();

    void connect(const std::function<void(testsupport::FixtureGameServer&)>& script);
    // Pumps the client until `done` holds.
    bool pumpUntil(const std::function<bool()>& done);
    // Pumps until the recorder holds `count` lines named `name`.
    bool waitFor(const std::string& name, std::size_t count);
    // The requests sent since the last call (the opening frame excluded), after at least `count` came.
    Lines sent(std::size_t count = 0);
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent();

    Lines take() { return recorder_->take(); }
    const Lines& lines() const { return recorder_->lines; }
    HTaskPartProxy* tasks() const { return tasks_; }
    HSocketProxy* socket() const { return socket_; }
    testsupport::FixtureGameServer& server() { return *server_; }
    gameconfig::DataCentre& centre() { return *centre_; }

private:
    std::unique_ptr<gameconfig::DataCentre> centre_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    std::unique_ptr<testsupport::FixtureGameServer> server_;
    HSocketProxy* socket_ = nullptr;
    HTaskPartProxy* tasks_ = nullptr;
    arrival::BodyRecorder* recorder_ = nullptr;
    HMainActionCommand actionCommand_;
    HTaskCommand taskCommand_;
    std::size_t seen_ = 0;
};

}  // namespace tasktest
