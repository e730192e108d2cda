/*
 * Turns chat notifications into laid-out lines and tracks whether the chat screen is open. A
 * message or announcement becomes one line object, which the proxy and the layer share; the layer
 * gets it only while its window is shown. Opening hands the proxy's list to the layer, so lines
 * that arrived meanwhile appear then. Closing goes round through a notification: onExit sends it
 * and handleNotification clears the flag.
 */
#include "Game/View/Social/HChatMediator.h"

#include <cstdlib>

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/ChatMessageVO.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Game/View/Social/HChatModel.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr int kBagContainerProp = 104;

// The body must have been stored as a pointer to an eng::Ref, since void* carries no type to
// check; callers then find the real class with dynamic_cast.
eng::Ref* refOf(void* body) {
    return static_cast<eng::Ref*>(body);
}

}  // namespace

std::vector<std::string> HChatMediator::listNotificationInterests() {
    return {"ShowHChatLayer_E", "RemoveHChatLayer_E", "ADD_CHAT", "ADD_CHAT_ANNOUNCE"};
}

void HChatMediator::handleNotification(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    HChatProxy* proxy = HChatProxy::current();
    if (name == "ShowHChatLayer_E") {
        onShow(notification);
    } else if (name == "RemoveHChatLayer_E") {
        open_ = false;
    } else if (name == "ADD_CHAT_ANNOUNCE") {
        auto* text =
            notification->getBody() ? dynamic_cast<eng::String*>(refOf(notification->getBody())) : nullptr;
        if (!text) return;
        // Only the type "GuildAnnounce" selects the guild channel; any other type, the empty one
        // included, is a system line.
        const int channel = notification->getType() == "GuildAnnounce" ? CHAT_GUILD : CHAT_SYSTEM;
        HChatModel* line = HChatLayer::makeLine(channel, "", text->str());
        if (proxy) proxy->addChat(line);
        if (layer_ && layer_->isChatWindowShown()) layer_->onReceive(line);
    } else if (name == "ADD_CHAT") {
        // Kept while the window is closed too: it shows the kept lines when it opens.
        if (!layer_) return;
        auto* message =
            notification->getBody() ? dynamic_cast<ChatMessageVO*>(refOf(notification->getBody())) : nullptr;
        if (!message) return;
        const int channel = message->getChannel();
        const std::string sender = channel == CHAT_SYSTEM ? std::string() : message->getSenderName();
        HChatModel* line = HChatLayer::makeLine(channel, sender, message->getText());
        if (layer_->isChatWindowShown()) layer_->onReceive(line);
        if (proxy) proxy->addChat(line);
        // A speaker message is also sent on as a ticker; without a proxy its channel name is
        // empty.
        if (channel == CHAT_SPEAKER) {
            eng::String* channelName = proxy ? proxy->getCHANNEL_STRING(channel) : nullptr;
            HAnnounceInfo* ticker = HAnnounceInfo::createSpeakerInfo(channelName ? channelName->str() : "",
                                                                     sender, message->getText());
            sendNotification("SHOW_ANNOUNCEMENT", ticker);
        }
    }
}

void HChatMediator::onShow(mvc::Notification* notification) {
    if (!layer_) return;
    if (auto* socket =
            dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME)))
        socket->OpenContainer(static_cast<unsigned int>(Hero::getInstance()->getPropNum(kBagContainerProp)));
    open_ = true;
    void* body = notification->getBody();
    auto* zero = body ? dynamic_cast<eng::Integer*>(refOf(body)) : nullptr;
    // The body must be an Integer 0 and the type empty: 0 with type "" opens with mode 0, while 0
    // with type "1" opens with mode 1.
    const bool fromMap = zero && zero->getValue() == 0 && notification->getType().empty();
    layer_->showChatUI(fromMap ? 0 : 1);
    HChatProxy* proxy = HChatProxy::current();
    layer_->initChatList(proxy ? proxy->getchatList() : nullptr);
    // atoi gives 0 for an empty or non-numeric type, so only a type reading as 1 starts a private
    // chat; a body that is not a String passes a null name.
    if (std::atoi(notification->getType().c_str()) == 1) {
        auto* target = body ? dynamic_cast<eng::String*>(refOf(body)) : nullptr;
        layer_->onPrivateChatChannelWith(target ? target->getCString() : nullptr);
    }
}

void HChatMediator::onExit() {
    sendNotification("RemoveHChatLayer_E");
}

// Asks the mediator registered under NAME, so the answer is false when none is registered.
bool HChatMediator::isChatOpen() {
    auto* mediator = dynamic_cast<HChatMediator*>(mvc::Facade::getInstance()->retrieveMediator(NAME));
    return mediator && mediator->open_;
}
