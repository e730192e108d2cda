/*
 * Connects the job screen to notifications and to the server. An incoming notification decides the
 * screen's mode before it is shown, and the screen's delegate calls become socket requests or a
 * removal notification that returns here. The goods uid taken when the screen opens is kept until
 * the job is confirmed, when it decides which form of the request is sent.
 */
#include "Game/View/Character/HChangeJobMediator.h"

#include <cerrno>
#include <cstdlib>

#include "Game/Model/Objects/Hero.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// Null when no proxy is registered under that name or it has another type; callers test for it.
HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

// The goods uid of a decimal body; 0 when there is none or it is not a plain number. The uid is the 32
// bits of the goods, read unsigned or, as older senders wrote it, signed.
unsigned int uidOf(eng::Ref* body) {
    auto* text = dynamic_cast<eng::String*>(body);
    if (!text || text->str().empty()) return 0;
    char* end = nullptr;
    // strtoll does not clear errno on success, so a stale ERANGE would reject a good number.
    errno = 0;
    const long long value = std::strtoll(text->getCString(), &end, 10);
    if (!end || *end != '\0' || errno == ERANGE || value < -0x80000000LL || value > 0xffffffffLL) {
        eng::log("HChangeJobMediator: goods uid \"%s\" is not a number", text->getCString());
        return 0;
    }
    // The conversion wraps negative values to the same 32 bits: "-1" becomes 4294967295. Text such
    // as "12a" was already turned into 0 above.
    return static_cast<unsigned int>(value);
}

}  // namespace

std::vector<std::string> HChangeJobMediator::listNotificationInterests() {
    return {"ShowHChangeJobLayer_E", "RemoveHChangeJobLayer_E", "CreateActor_E", "RemoveHLoginLayer_E",
            "ShowHLoginLayer_E"};
}

void HChangeJobMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<HChangeJobLayer*>(getViewComponent());
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    if (name == "ShowHChangeJobLayer_E") {
        if (layer->isShowUI()) return;
        itemUid_ = uidOf(static_cast<eng::Ref*>(notification->getBody()));
        // A uid selects mode 2; without one, a hero who has a job gets mode 1 and one without gets
        // -1.
        layer->setMode(itemUid_ != 0 ? 2 : Hero::getInstance()->getPropNum(34) >= 1 ? 1 : -1);
        layer->showUI();
    } else if (name == "CreateActor_E") {
        // The creation screen is already open, so this counts as the answer to a request: OK is
        // released and the typed name stays.
        if (layer->isShowUI() && layer->getMode() == 0) {
            layer->enableCreate();
            return;
        }
        // Removal must come first, as showUI returns at once on an open screen and the layout for
        // mode 0 would not be built.
        layer->removeUI();
        layer->setMode(0);
        layer->showUI();
    } else {
        layer->removeUI();
    }
}

void HChangeJobMediator::onExit() { sendNotification("RemoveHChangeJobLayer_E"); }

void HChangeJobMediator::onCreateActor(const std::string& name, int sex, int job) {
    if (HSocketProxy* proxy = socket()) proxy->SendCreateActorName(name, sex, job);
}

void HChangeJobMediator::OnChangeJobWithIndex(int index) {
    if (HSocketProxy* proxy = socket()) {
        if (itemUid_ != 0) proxy->SendChoiceOccupation(index + 1, itemUid_);
        else proxy->SendChoiceOccupation(index + 1);
    }
    // The screen closes whether or not a proxy was found to send the request.
    sendNotification("RemoveHChangeJobLayer_E");
}
