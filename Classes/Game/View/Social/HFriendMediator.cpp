/*
 * Steers the friend screen by two notification names. One opens or closes it by type, the other
 * brings results that are matched by type and handed to a screen method. The screen is looked up
 * again for each notification and no result is stored here.
 */
#include "Game/View/Social/HFriendMediator.h"

#include <cstdlib>

#include "Game/Model/Social/HFriendVo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

std::vector<std::string> HFriendMediator::listNotificationInterests() {
    return {"FRIEND_CS_EVENT", "FRIEND_SC_EVENT"};
}

HFriendLayer* HFriendMediator::layer() const {
    return static_cast<HFriendLayer*>(getViewComponent());
}

void HFriendMediator::handleNotification(mvc::Notification* note) {
    HFriendLayer* screen = layer();
    if (!note || !screen) return;
    const std::string& type = note->getType();
    auto* body = static_cast<eng::Ref*>(note->getBody());
    if (note->getName() == "FRIEND_CS_EVENT") {
        if (type == "0")
            screen->showUI();
        else if (type == "1")
            screen->removeUI();
        return;
    }
    // A server message (no type) is the command's to read; results reach a shown screen only.
    if (type.empty() || !screen->isShowUI()) return;
    // A body of another class fails the cast and is passed on as null.
    if (type == "1" || type == "2") {
        screen->addNewFriendCell(dynamic_cast<HFriendVo*>(body));
    } else if (type == "5") {
        screen->updateFriendStatus(dynamic_cast<HFriendVo*>(body));
    } else if (type == "7") {
        // Suggestions that arrive while the friends tab is open are dropped.
        if (screen->isOnLineTabView()) screen->resetOnlineList(dynamic_cast<eng::Array*>(body));
    } else if (type == "11") {
        // The id travels as text: "57" removes friend 57.
        if (auto* id = dynamic_cast<eng::String*>(body))
            screen->removeFriendCell(std::atoi(id->getCString()));
    }
}
