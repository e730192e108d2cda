/*
 * Translates notifications into calls on the fusion room layer. Client events open and close the
 * room together with the hero's bag container, and server events carry a result whose type number
 * picks the layer's handler. Server events and lost requests count only while the room is shown.
 */
#include "Game/View/Cards/HFusionRoomMediator.h"

#include <cstdlib>

#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Notification.h"

namespace {

constexpr int kBagContainerProperty = 104;

// Read anew on each call, so opening and closing use the hero's property as it is at that moment;
// without a hero it is 0.
unsigned int bagContainer() {
    return Hero::hasInstance() ? static_cast<unsigned int>(Hero::getInstance()->getPropNum(kBagContainerProperty)) : 0;
}

}  // namespace

std::vector<std::string> HFusionRoomMediator::listNotificationInterests() {
    return {"FUSIONROOM_CS_EVENT", "FUSIONROOM_SC_EVENT", "HDialogWaitClose_E", "CONNECT_CLOSED"};
}

void HFusionRoomMediator::handleNotification(mvc::Notification* note) {
    if (!layer_) return;
    // atoi gives 0 for an empty or non-numeric type, so a client event without a type opens the
    // room.
    const int type = std::atoi(note->getType().c_str());
    if (note->getName() == "FUSIONROOM_CS_EVENT") {
        if (type == 0) {
            if (CContainerMgr* containers = CContainerMgr::current()) containers->requestOpen(bagContainer());
            layer_->setVisible(true);
            layer_->showUI();
            sendNotification("ShowHFusionRoom_E", nullptr, "");
        } else if (type == 1) {
            if (CContainerMgr* containers = CContainerMgr::current()) containers->requestClose(bagContainer());
            layer_->removeUI();
        }
        return;
    }
    // Stands below the client events because the opening event arrives while the room is still
    // hidden.
    if (!layer_->isShowUI()) return;
    // The socket proxy closes the wait after every system text, the server's refusal of a request included;
    // neither a refused request nor one sent on a lost connection gets its reply.
    if (note->getName() == "HDialogWaitClose_E" || note->getName() == "CONNECT_CLOSED") {
        layer_->onRequestLost();
        return;
    }
    eng::Ref* body = static_cast<eng::Ref*>(note->getBody());
    // Types 0 and 1 check the body's class and ignore a wrong one; types 2 to 4 cast it unchecked,
    // so the sender must pair those numbers with a ByteArray.
    switch (type) {
        case 0: {
            auto* info = dynamic_cast<eng::Dictionary*>(body);
            if (!info) return;
            auto* seconds = dynamic_cast<eng::Integer*>(info->objectForKey("leftSeconds"));
            layer_->updateMelTingList(dynamic_cast<eng::Array*>(info->objectForKey("cardList")),
                                      seconds ? seconds->getValue() : 0);
            return;
        }
        case 1:
            if (auto* card = dynamic_cast<eng::Integer*>(body)) layer_->onMeltingResult(card->getValue());
            return;
        case 2: layer_->onBreakDownResult(static_cast<ByteArray*>(note->getBody())); return;
        case 3: layer_->onMixResult(static_cast<ByteArray*>(note->getBody())); return;
        case 4: layer_->onTransfiguredResult(static_cast<ByteArray*>(note->getBody())); return;
        default: return;
    }
}
