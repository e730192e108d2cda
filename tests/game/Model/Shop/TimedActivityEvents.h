/*
 * Turns the hall notifications of timed activities into short text lines, so that tests can
 * compare whole sequences of them as strings. An Events object registers a listener with the
 * global facade when built and removes it when destroyed; in between, each delivered notification
 * goes through eventLine() and is appended to its list.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/Model/Hall/HActivityIconVO.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace timedactivitytest {

// The names the timed activities tell the hall.
inline std::vector<std::string> eventNames() {
    return {"HTimedActivityUpdate_E", "HTimedActivityRemove_E", "AddGameHallActivityIcon_E",
            "RemoveGameHallActivityIcon_E"};
}

// One of those notifications as a line, read during delivery: "update", "update BIND_FIENDID", "remove 7"
// (the activity id behind the pointer), "add icon 15 GameHallUI_Online_xshd.png", "remove icon 15".
inline std::string eventLine(mvc::Notification* n) {
    // The body is an untyped pointer, so the name decides how it is read: as an engine object for
    // updates and added icons, as a pointer to int for both removals. The last branch takes every
    // other name as an icon removal, so a name added to eventNames() needs its own branch here.
    const std::string& name = n->getName();
    void* body = n->getBody();
    std::string line;
    if (name == "HTimedActivityUpdate_E") {
        auto* text = body ? dynamic_cast<eng::String*>(static_cast<eng::Ref*>(body)) : nullptr;
        line = text ? "update " + text->str() : (body ? "update <object>" : "update");
    } else if (name == "HTimedActivityRemove_E") {
        line = body ? "remove " + std::to_string(*static_cast<int*>(body)) : "remove <null>";
    } else if (name == "AddGameHallActivityIcon_E") {
        auto* icon = body ? dynamic_cast<HActivityIconVO*>(static_cast<eng::Ref*>(body)) : nullptr;
        line =
            icon ? "add icon " + std::to_string(icon->id) + " " + icon->picture : "add icon <none>";
    } else {
        line =
            body ? "remove icon " + std::to_string(*static_cast<int*>(body)) : "remove icon <null>";
    }
    if (!n->getType().empty()) line += " type " + n->getType();
    return line;
}

// Records what the timed activities tell the hall, as eventLine() writes it.
class Events {
public:
    Events() { mvc::Facade::getInstance()->registerMediator(new Listener(&lines_)); }
    // removeMediator() hands the listener back, and it is deleted here. This must happen before
    // lines_ goes, because the listener writes into it.
    ~Events() { delete mvc::Facade::getInstance()->removeMediator(kName); }
    // A copy would remove the same listener by name a second time, while that listener still
    // pointed at the first object's list.
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    static constexpr const char* kName = "TimedActivityEventsTest";

    class Listener : public mvc::Mediator {
    public:
        explicit Listener(std::vector<std::string>* out) : mvc::Mediator(kName), out_(out) {}
        std::vector<std::string> listNotificationInterests() override { return eventNames(); }
        void handleNotification(mvc::Notification* n) override { out_->push_back(eventLine(n)); }

    private:
        // Not owned; points at the list of the enclosing Events object.
        std::vector<std::string>* out_;
    };

    std::vector<std::string> lines_;
};

}  // namespace timedactivitytest
