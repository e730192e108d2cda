#pragma once

#include "facade/SimpleCommand.h"

namespace eng {
class Node;
}

// "CHECK_VERISON_START_C" and "CHECK_VERISON_END_C": the version check and update that run before
// start-up.
//
// Start half (body: the splash layer on the first run, null on a restart): the first run makes the body
// the root node and adds the loading screen with its mediator; then the version list is fetched, one try
// per frame and at most ten tries (after ten failures the label with tag 100 says so), the site service
// starts, and the update check runs.
// End half: the database is opened (once; while its working copy is still being written the half waits for
// it frame by frame; when it cannot be opened a message is shown and the program ends with status 2), the server list is
// fetched, "STARTUP_C" wires the program, and then (after a 3 s pause in back-key mode 1) the missing-art
// download or the sound preload and the announcement request follow.
class HLoadingCommand : public mvc::SimpleCommand {
public:
    static constexpr int kVersionTries = 10;
    static constexpr int kFailureLabelTag = 100;
    static constexpr int kDatabaseFailureTag = 101;
    // Seconds the message of a database that cannot be opened stays before the program ends.
    static constexpr float kDatabaseFailureSeconds = 3.0f;
    // The program's exit status after that message.
    static constexpr int kDatabaseFailureStatus = 2;

    // The one command object, made on first use and kept to process end.
    static HLoadingCommand* getInstance();

    void execute(mvc::Notification* notification) override;

    // True while the version-list tries of a start half are running.
    bool isFetchingVersions() const { return fetching_; }

private:
    void startHalf(eng::Node* splash);
    void tryVersionList();
    void afterVersionList(bool fetched);
    void endHalf();
    void afterStartup();

    bool fetching_ = false;
    int tries_ = 0;
};
