/*
 * Keeps a table from screen kind to maker and updater, and opens, refreshes and closes room
 * screens through it. Opening makes the new pair first, then closes whatever holds the same
 * mediator name, registers the new mediator and finally shows the screen. Closing takes the screen
 * down while its mediator is still registered, because the screen is found through that mediator.
 */
#include "Game/View/Rooms/HRoomScreenFactory.h"

#include <map>
#include <utility>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HRoomLayer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "facade/Facade.h"

namespace {

struct Entry {
    HRoomScreenFactory::Maker maker;
    HRoomScreenFactory::Updater updater;
};

std::map<RoomScreenKind, Entry>& entries() {
    // Built on first use, so a registration made during static initialisation also finds a ready
    // table.
    static std::map<RoomScreenKind, Entry> table;
    return table;
}

}  // namespace

void HRoomScreenFactory::registerScreen(RoomScreenKind kind, Maker maker, Updater updater) {
    if (kind == RoomScreenKind::None || !maker) return;
    // Registering a kind again replaces both functions; leaving out the updater the second time
    // drops the earlier one.
    entries()[kind] = Entry{std::move(maker), std::move(updater)};
}

void HRoomScreenFactory::removeScreen(RoomScreenKind kind) {
    entries().erase(kind);
}

bool HRoomScreenFactory::hasScreen(RoomScreenKind kind) {
    return entries().count(kind) != 0;
}

void HRoomScreenFactory::clear() {
    entries().clear();
}

mvc::Mediator* HRoomScreenFactory::open(RoomScreenKind kind, Room* room) {
    auto it = entries().find(kind);
    if (it == entries().end()) {
        eng::log("HRoomScreenFactory: no room screen of kind %d; nothing opened", static_cast<int>(kind));
        return nullptr;
    }
    Made made = it->second.maker(room);
    if (!made.screen || !made.mediator) {
        eng::log("HRoomScreenFactory: the room screen of kind %d was not made", static_cast<int>(kind));
        // Nothing else owns the mediator yet, so a half-made pair has to free it here; deleting
        // null does nothing.
        delete made.mediator;
        return nullptr;
    }
    // The new screen has no parent yet, so this reference keeps it alive until the end of the
    // method, even when there is no root node to add it to.
    eng::ScopedRetain hold(made.screen);
    if (auto* roomMediator = dynamic_cast<HAbstractRoomMediator*>(made.mediator))
        roomMediator->setScreenKind(kind);
    mvc::Facade* facade = mvc::Facade::getInstance();
    // A mediator this one replaces takes its screen along.
    close(made.mediator->getMediatorName());
    // Must follow the close above, which would otherwise find and delete the new mediator under
    // the shared name.
    facade->registerMediator(made.mediator);
    if (eng::Node* root = HBaseLayer::getRootNode()) root->addChild(made.screen);
    made.screen->showUI();
    return made.mediator;
}

void HRoomScreenFactory::update(RoomScreenKind kind, mvc::Mediator* mediator, Room* room, int value) {
    auto it = entries().find(kind);
    if (it != entries().end() && it->second.updater && mediator) it->second.updater(mediator, room, value);
}

bool HRoomScreenFactory::takeScreenDown(const std::string& mediatorName) {
    mvc::Mediator* mediator = mvc::Facade::getInstance()->retrieveMediator(mediatorName);
    HBaseLayer* screen = nullptr;
    if (auto* room = dynamic_cast<HAbstractRoomMediator*>(mediator))
        screen = room->getRoomLayer();
    else if (auto* quick = dynamic_cast<H2V2PVPQuickMediator*>(mediator))
        screen = quick->getQuickLayer();
    if (!screen) return false;
    // Leaving the parent may drop the last reference, so the screen is held until both calls are
    // done.
    eng::ScopedRetain hold(screen);
    screen->removeUI();
    screen->removeFromParentAndCleanup(true);
    return true;
}

bool HRoomScreenFactory::close(const std::string& mediatorName) {
    // The result is ignored on purpose: a mediator without a screen must still be removed.
    takeScreenDown(mediatorName);
    mvc::Mediator* mediator = mvc::Facade::getInstance()->removeMediator(mediatorName);
    delete mediator;
    return mediator != nullptr;
}
