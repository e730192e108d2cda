/*
 * Stands between the pack screens and the server. A purchase request goes out through the socket
 * proxy, and the reply's kind byte decides whether the cards are dealt in the mediator's own layer
 * or in an HAthleticsKaibaoLayer under the root node. It also refreshes the shown money when a
 * property changes and leads back to the shop when the screen is closed.
 */
#include "Game/View/Cards/HKaibaoMediator.h"

#include "Game/View/Cards/HKaibaoLayer.h"
#include "Game/View/Rooms/HAthleticsKaibaoLayer.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr int kReplyCards = 6;
// Kind byte, pack id and the card ids.
constexpr int kReplyBytes = 1 + 4 + 2 * kReplyCards;

// A missing dictionary, a missing key and a value of another class all give 0. A request without
// "type" therefore goes out as 0, the silver tag of the price panel.
int intOf(eng::Dictionary* dictionary, const char* key) {
    auto* value = dictionary ? dynamic_cast<eng::Integer*>(dictionary->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

}  // namespace

std::vector<std::string> HKaibaoMediator::listNotificationInterests() {
    return {"KAIBAO_CS_EVENT", "THING_PROP_CHANGE"};
}

void HKaibaoMediator::handleNotification(mvc::Notification* notification) {
    if (notification->getName() == "THING_PROP_CHANGE") {
        if (layer_->isShowUI()) layer_->updateMoney();
        return;
    }
    switch (notification->getTypeInt()) {
        case 2: {
            auto* request = static_cast<eng::Dictionary*>(notification->getBody());
            if (!request) {
                eng::log("HKaibaoMediator: a purchase without its pack is ignored");
                return;
            }
            // Remembered so that openCards can compare it with the pack named in the reply.
            requestedPackId_ = intOf(request, "kaibaoID");
            auto* socket = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
            if (socket) socket->sendKaibaoRequest(requestedPackId_, intOf(request, "type"));
            return;
        }
        case 0:
            openCards(static_cast<ByteArray*>(notification->getBody()));
            return;
        case 1:
            layer_->removeUI();
            sendNotification("RemoveHShopLayer_E", nullptr, "");
            sendNotification("ShowHShopLayer_E", nullptr, "");
            return;
        default:
            return;
    }
}

// The length is checked once for the whole reply, 1 + 4 + 12 = 17 bytes, so the reads below cannot
// run short; a reply of 16 bytes is dropped. The reads must keep this order, because each one
// moves the position in the body.
void HKaibaoMediator::openCards(ByteArray* body) {
    if (!body || body->leftLength() < kReplyBytes) {
        eng::log("HKaibaoMediator: a pack reply of %d bytes is too short; nothing is dealt",
                 body ? body->leftLength() : 0);
        return;
    }
    const int kind = body->readByte();
    const int packId = body->readInt();
    eng::Array* cards = eng::Array::create();
    for (int i = 0; i < kReplyCards; ++i) cards->addObject(eng::Integer::create(body->readUnsignedShort()));
    if (kind == 1) {
        // A mismatch is only logged; the pack named in the reply is the one shown.
        if (packId != requestedPackId_)
            eng::log("HKaibaoMediator: the reply is for pack %d, the request was for %d", packId, requestedPackId_);
        // removeUI wipes the layer's children, so the screen must be built before the pack's
        // picture and prices are added and the cards are dealt.
        layer_->showUI();
        layer_->initWithID(packId);
        layer_->sendCards(cards);
        return;
    }
    if (kind != 3 && kind != 4) return;
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    // A pack view already under this tag is used again; showUI and initWithID run only for a newly
    // made one.
    auto* view = dynamic_cast<HAthleticsKaibaoLayer*>(root->getChildByTag(kAthleticsKaibaoRootTag));
    if (!view) {
        if (eng::Node* other = root->getChildByTag(kAthleticsKaibaoRootTag)) {
            eng::log("HKaibaoMediator: root child %d is not a pack view; a new one is made", kAthleticsKaibaoRootTag);
            (void)other;
        }
        view = HAthleticsKaibaoLayer::create();
        if (!view) return;
        root->addChild(view, kAthleticsKaibaoRootZOrder, kAthleticsKaibaoRootTag);
        view->showUI();
        view->initWithID(packId);
    }
    if (kind == 3)
        view->createJingJiaInfo();
    else
        view->createSaiJiBaoInfo();
    view->sendCards(cards);
}
