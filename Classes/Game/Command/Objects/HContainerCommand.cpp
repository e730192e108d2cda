/*
 * Applies the server's slot changes to one container and announces them as "CONTAINERGOODS".
 * execute filters by name, onRecevie lets only sub id 4 through, and onUpdateContainer reads the
 * container id and size and then 16-byte entries. Whether an entry modifies, removes or adds
 * follows from comparing its uid with the goods stored at its location.
 */
#include "Game/Command/Objects/HContainerCommand.h"

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Net/ByteArray.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Notification.h"

const char* const HContainerCommand::NAME = "REV_CONTAINER";

namespace {
constexpr unsigned int kEmptySlot = 0xFFFFFFFFu;
constexpr int kEntryBytes = 16;
}  // namespace

void HContainerCommand::execute(mvc::Notification* notification) {
    if (notification->getName() != NAME) return;
    onRecevie(static_cast<ByteArray*>(notification->getBody()));
}

void HContainerCommand::onRecevie(ByteArray* body) {
    if (!body || body->leftLength() < 2) return;
    if (body->readShort() == 4) onUpdateContainer(body);
}

void HContainerCommand::onUpdateContainer(ByteArray* body) {
    if (body->leftLength() < 8) {
        eng::log("container message cut short");
        return;
    }
    const unsigned int containerId = body->readUnsignedInt();
    CContainerMgr* manager = CContainerMgr::current();
    IContainer* container = manager ? manager->GetContainer(containerId) : nullptr;
    if (!container) return;
    const unsigned int size = body->readUnsignedInt();
    // Only announced, not applied to the container here: 36 is sent, 35 is not.
    if (size > 35) sendNotification("UPDATE_PACKAGE_SIZE", eng::Integer::create(static_cast<int>(size)));

    // A trailing partial entry is ignored: 40 bytes left give 2 entries.
    const int entries = body->leftLength() / kEntryBytes;
    for (int i = 0; i < entries; ++i) {
        const unsigned int uid = body->readUnsignedInt();
        const int location = body->readInt();
        const bool locked = body->readInt() != 0;
        const unsigned int value = body->readUnsignedInt();
        // Tested only after all four fields are read, so a skipped entry still leaves the next one
        // aligned.
        if (location < 0 || location >= container->GetSize()) continue;

        IContainerGoods* stored = container->GetGoodsByLocation(location);
        ContainerGoodsMsg msg{location, containerId, stored};
        if (stored && stored->GetUID() == uid) {
            stored->SetLoc(locked);
            sendNotification("CONTAINERGOODS", &msg, "TYPE_MODIFY");
        } else if (stored && uid == kEmptySlot) {
            // Keeps the goods alive through the removal, because msg still points at them while
            // the notification is delivered.
            stored->retain();
            container->AddGoodsAt(location, nullptr);
            sendNotification("CONTAINERGOODS", &msg, "TYPE_REMOVE");
            stored->release();
        } else if (uid != kEmptySlot) {
            // Reached for an empty slot and for goods with another uid; the latter are replaced
            // with only a "TYPE_ADD" sent. If CreateGoods returns null, the slot keeps what it
            // had.
            IContainerGoods* entry = container->CreateGoods(uid, locked, value);
            if (!entry) continue;
            container->AddGoodsAt(location, entry);
            msg.goods = entry;
            sendNotification("CONTAINERGOODS", &msg, "TYPE_ADD");
        }
    }
}
