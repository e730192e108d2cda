/*
 * Turns guild notifications into calls on the guild hall window or posts them again on the
 * notification centre. Opening, closing, quitting and the notice list are handled whether or not
 * the window is shown; the remaining names are ignored while it is hidden. The window's close
 * button takes the same route: Exit sends the remove notification, which comes back to
 * handleNotification.
 */
#include "Game/View/Social/HGuildHallMediator.h"

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/View/Social/HGuildRecruiteMembersLayer.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "Game/View/Social/HJoinTheGuildLayer.h"
#include "engine/base/Array.h"
#include "engine/scene/NotificationCenter.h"
#include "facade/Notification.h"

std::vector<std::string> HGuildHallMediator::listNotificationInterests() {
    return {"ShowHGuildHall_E",
            "RemoveHGuildHall_E",
            "GUILD_CS_SEARCH_RESULT",
            "GUILD_CS_OPENGUILD",
            "GUILD_SC_DID_GETRANKLIST",
            "GUILD_SC_INVITIESLIST",
            "GUILD_UI_OPEN_JOINEDGUILDVIEW",
            "GUILD_SC_UPDATEMEMBERS",
            "GUILD_SC_UPDATEHEROINFO",
            "GUILD_SC_UPDATEINFO",
            "GUILD_SC_SHOWNOTICEBOX",
            "GUILD_SC_QUITGUILD",
            "THING_PROP_CHANGE"};
}

void HGuildHallMediator::onRegister() {
    if (hall()) hall()->setDelegate(this);
}

void HGuildHallMediator::onRemove() {
    // A delegate that was set by someone else in the meantime is left in place.
    if (hall() && hall()->getDelegate() == this) hall()->setDelegate(nullptr);
}

void HGuildHallMediator::handleNotification(mvc::Notification* notification) {
    HGuildHallLayer* layer = hall();
    if (!layer || !notification) return;
    const std::string& name = notification->getName();
    if (name == "ShowHGuildHall_E") {
        layer->showUI();
        return;
    }
    if (name == "GUILD_SC_QUITGUILD") {
        // The hero left: nothing of the guild stays open.
        layer->removeUI();
        // Needed as well as removeUI, which returns at once when the window is hidden and does not
        // touch the notice list.
        closeRootGuildScreens();
        return;
    }
    if (name == "RemoveHGuildHall_E") {
        layer->removeUI();
        return;
    }
    if (name == "GUILD_SC_SHOWNOTICEBOX") {
        // The cast is unchecked, so the body has to be an eng::Array or null.
        showNoticeBoxViewWithList(static_cast<eng::Array*>(notification->getBody()));
        return;
    }
    if (!layer->isShowUI()) return;
    if (name == "GUILD_CS_SEARCH_RESULT") {
        GuildProxy* proxy = guildui::guildProxy();
        // The notification is only the signal; the results are read from the proxy.
        if (HJoinTheGuildLayer* join = layer->getHJoinTheGuildLayer(); join && proxy)
            join->resetGuildList(proxy->getSearchResultList());
    } else if (name == "GUILD_CS_OPENGUILD" || name == "GUILD_UI_OPEN_JOINEDGUILDVIEW") {
        layer->showJoinedGuildLayer();
    } else if (name == "THING_PROP_CHANGE") {
        // Sub-screens see a property change as an ordinary guild info update.
        eng::NotificationCenter::getInstance()->postNotification("GUILD_SC_UPDATEINFO");
    } else {
        // Only the name is passed on, without the body, so listeners have to get their data
        // elsewhere.
        eng::NotificationCenter::getInstance()->postNotification(name);
    }
}

void HGuildHallMediator::Exit() {
    sendNotification("RemoveHGuildHall_E");
}

void HGuildHallMediator::showNoticeBoxViewWithList(eng::Array* notices) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    auto* box = dynamic_cast<HGuildRecruiteMembersLayer*>(root->getChildByTag(guildui::kRootTagNoticeList));
    if (!box || !box->isShowUI()) {
        // A closed box still attached to the root is replaced, which keeps a single notice list
        // under this tag.
        if (box) root->removeChild(box, true);
        box = HGuildRecruiteMembersLayer::create();
        if (!box) return;
        root->addChild(box, 210, guildui::kRootTagNoticeList);
        box->showUI();
    }
    // Runs for a new box and an open one alike, always after showUI.
    box->resetToNoticeList(notices);
}

void HGuildHallMediator::closeRootGuildScreens() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    if (auto* box =
            dynamic_cast<HGuildRecruiteMembersLayer*>(root->getChildByTag(guildui::kRootTagNoticeList)))
        box->removeUI();
    if (root->getChildByTag(guildui::kRootTagCreatePanel))
        root->removeChildByTag(guildui::kRootTagCreatePanel, true);
}
