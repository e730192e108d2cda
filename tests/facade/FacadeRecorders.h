/*
 * Supplies a mediator, a command and a proxy that write what happens to them into a log owned by
 * the test. Because recorders share that log, one comparison checks the order of events across
 * objects. A test can attach an action to a mediator or command, which runs inside the delivery
 * and can change the facade there.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "facade/Proxy.h"
#include "facade/SimpleCommand.h"

namespace facade_test {

// Every recorder appends "<who>:<notification>" on delivery and "+<who>" /
// "-<who>" on register / remove to one shared event log.
using Log = std::vector<std::string>;
using Action = std::function<void(mvc::Notification*)>;

class RecordingMediator : public mvc::Mediator {
public:
    // The tag is what appears in the log, and an empty one falls back to the name. It tells apart
    // two mediators registered under one name, such as "old" and "new" for "Screen".
    RecordingMediator(const std::string& name, std::vector<std::string> interests, Log* log,
                      const std::string& tag = std::string())
        : Mediator(name), interests_(std::move(interests)), log_(log), tag_(tag.empty() ? name : tag) {}
    ~RecordingMediator() override {
        if (destroyed_) ++*destroyed_;
    }

    std::vector<std::string> listNotificationInterests() override { return interests_; }
    void handleNotification(mvc::Notification* note) override {
        // Logged before the action runs, so entries from nested sends or removals come after this
        // one.
        log_->push_back(tag_ + ":" + note->getName());
        if (action_) action_(note);  // may delete this: nothing after it
    }
    void onRegister() override { log_->push_back("+" + tag_); }
    void onRemove() override { log_->push_back("-" + tag_); }

    void setAction(Action action) { action_ = std::move(action); }
    // The counter is borrowed and must outlive the mediator, whose destructor increments it.
    void countDestruction(int* counter) { destroyed_ = counter; }

private:
    std::vector<std::string> interests_;
    // Borrowed; must outlive the recorder.
    Log* log_;
    std::string tag_;
    Action action_;
    int* destroyed_ = nullptr;
};

// Logs execution alone: it has no register or remove entries, so binding a command leaves the log
// unchanged.
class RecordingCommand : public mvc::SimpleCommand {
public:
    RecordingCommand(const std::string& tag, Log* log) : tag_(tag), log_(log) {}

    void execute(mvc::Notification* note) override {
        log_->push_back(tag_ + ":" + note->getName());
        if (action_) action_(note);
    }
    void setAction(Action action) { action_ = std::move(action); }

private:
    std::string tag_;
    Log* log_;
    Action action_;
};

class RecordingProxy : public mvc::Proxy {
public:
    RecordingProxy(const std::string& name, Log* log, const std::string& tag = std::string())
        : Proxy(name), log_(log), tag_(tag.empty() ? name : tag) {}
    ~RecordingProxy() override {
        if (destroyed_) ++*destroyed_;
    }

    void onRegister() override { log_->push_back("+" + tag_); }
    void onRemove() override { log_->push_back("-" + tag_); }
    void countDestruction(int* counter) { destroyed_ = counter; }

private:
    Log* log_;
    std::string tag_;
    int* destroyed_ = nullptr;
};

}  // namespace facade_test
