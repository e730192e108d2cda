/*
 * Creates board visuals through a replaceable factory or the application's item manager, and
 * passes commands to them as untyped pointers. The receiver must know from the command what the
 * data points to.
 */
#include "Game/Model/Battle/MapItemLink.h"

#include "Game/View/Battle/IItemManger.h"
#include "Game/View/Battle/IMapItem.h"
#include "HIGameApp.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace MapItemLink {

namespace {
// The local static is built on first use, so the factory exists however early setFactory is
// called.
Factory& factory() {
    static Factory current;
    return current;
}
}  // namespace

IMapItem* createItem(int type, int kind) {
    // A set factory has the last word: its null is returned without trying the manager.
    if (factory()) return factory()(type, kind);
    if (IItemManger* manager = g_pGameApp ? g_pGameApp->getItemMgr() : nullptr) return manager->createItem(type, kind);
    eng::log("no item manager for a board item of type %d kind %d", type, kind);
    return nullptr;
}

void setFactory(Factory replacement) {
    factory() = std::move(replacement);
}

int sendInt(IMapItem* item, int command, int kind, int value) {
    // The data is the address of this call's parameter, so onCommand must copy the number rather
    // than keep the pointer.
    return item ? item->onCommand(command, kind, &value) : 0;
}

int sendText(IMapItem* item, int command, int kind, const std::string& text) {
    if (!item) return 0;
    eng::String* data = eng::String::create(text);
    return item->onCommand(command, kind, data);
}

int sendData(IMapItem* item, int command, int kind, void* data) {
    return item ? item->onCommand(command, kind, data) : 0;
}

}  // namespace MapItemLink
