#pragma once

#include <functional>
#include <string>

class HBaseLayer;
class Room;
namespace mvc {
class Mediator;
}  // namespace mvc

// The room screens a zone proxy opens.
enum class RoomScreenKind {
    None,
    TeamDungeon,   // team-dungeon room
    WorldBoss,     // world-boss room
    FiveStar,      // five-star contest room
    OneVersusOne,  // 1v1 room
    TeamRoom,      // 2v2 team room
    FriendRoom,    // 2v2 friend-invite room
    QuickMatch,    // 2v2 quick-match screen (its mediator goes under its own name)
};

// Where each room screen registers how it is made; a kind nobody registered opens nothing.
class HRoomScreenFactory {
public:
    struct Made {
        HBaseLayer* screen = nullptr;       // autoreleased
        mvc::Mediator* mediator = nullptr;  // made on the screen, not yet registered
    };
    using Maker = std::function<Made(Room* room)>;
    // Refreshes an open screen of the kind through its mediator; the value means what the kind says (the
    // team-dungeon room's start mode, the quick match's matching flag).
    using Updater = std::function<void(mvc::Mediator* mediator, Room* room, int value)>;

    static void registerScreen(RoomScreenKind kind, Maker maker, Updater updater = nullptr);
    static void removeScreen(RoomScreenKind kind);
    static bool hasScreen(RoomScreenKind kind);
    // Forgets every kind (tests).
    static void clear();

    // Makes the kind's screen and mediator, registers the mediator (which makes itself the screen's
    // delegate), adds the screen to the root node and shows it. The registered mediator, or null (with
    // a log line) when the kind has no maker or the maker made nothing.
    static mvc::Mediator* open(RoomScreenKind kind, Room* room);
    // The kind's updater on the mediator, when it has one.
    static void update(RoomScreenKind kind, mvc::Mediator* mediator, Room* room, int value);
    // The screen of the room (or quick-match) mediator registered under the name runs removeUI and
    // leaves its parent; the mediator stays. False when no such mediator with a screen is there.
    static bool takeScreenDown(const std::string& mediatorName);
    // takeScreenDown, then the mediator is removed and destroyed. False when none was registered.
    static bool close(const std::string& mediatorName);
};
