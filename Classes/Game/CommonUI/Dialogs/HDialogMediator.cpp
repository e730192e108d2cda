/*
 * Turns application notifications into calls on the dialog layer, and draws a loading bar and a
 * latency label straight onto the root node. On registration it becomes the layer's delegate, so
 * button and touch reports come back here. Closing goes round through the RemoveHDialog_E
 * notification, whose branch in handleNotification calls removeUI. The two overlays are found
 * again by tag on the root node instead of being kept in members.
 */
#include "Game/CommonUI/Dialogs/HDialogMediator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Float.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// The function-local static is built on first use, so the handler exists whenever setExitHandler
// or OnDialogExit asks for it.
std::function<void(int)>& exitHandler() {
    static std::function<void(int)> handler = [](int code) { std::exit(code); };
    return handler;
}

// A missing body or one that is not an eng::Float gives the fallback. The cast expects senders to
// pass eng::Ref objects.
float floatBody(mvc::Notification* note, float fallback) {
    auto* ref = static_cast<eng::Ref*>(note->getBody());
    if (auto* value = dynamic_cast<eng::Float*>(ref)) return value->getValue();
    return fallback;
}

}  // namespace

const char* const HDialogMediator::NAME = "QivDialogMediator";

HDialogMediator::HDialogMediator(HDialogLayer* layer) : HBaseMediator(NAME, layer) { initializeMediator(); }

void HDialogMediator::initializeMediator() {
    waitList_.clear();
    // -1 stands for no error code, the same value a new DialogVO carries.
    lastErrorCode_ = -1;
}

void HDialogMediator::setExitHandler(std::function<void(int)> handler) {
    // An empty function restores the default of ending the process, so the stored handler can
    // always be called.
    exitHandler() = handler ? std::move(handler) : [](int code) { std::exit(code); };
}

// The facade delivers just the names listed here, so a new branch in handleNotification also needs
// its name in this list.
std::vector<std::string> HDialogMediator::listNotificationInterests() {
    return {"ShowHDialog_E",        "RemoveHDialog_E",        "ShowHBaseLayerUI_E",      "ShowHDialogConnecting_E",
            "RemoveHDialogConnecting_E", "ShowHDialogLoading_E", "RemoveHDialogLoading_E", "HNetPower_E",
            "ShowLoadingResourceUI_E",   "BEGIN_SCENERESOURCE_LOAD"};
}

void HDialogMediator::onRegister() {
    if (HDialogLayer* layer = getLayer()) layer->setDelegate(this);
}

void HDialogMediator::onRemove() {
    HDialogLayer* layer = getLayer();
    if (layer && layer->getDelegate() == this) layer->setDelegate(nullptr);
}

void HDialogMediator::handleNotification(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    HDialogLayer* layer = getLayer();
    auto* body = static_cast<eng::Ref*>(notification->getBody());
    if (name == "ShowHDialog_E") {
        auto* dialog = dynamic_cast<DialogVO*>(body);
        if (!layer || !dialog) return;
        // Must come first, since showDialogWithKind does not mark the layer as shown. If a dialog
        // is already open this does nothing and the new one replaces its content.
        layer->showUI();
        // A dialog without a code leaves the last recorded one in place.
        if (dialog->getErrorCode() != -1) lastErrorCode_ = dialog->getErrorCode();
        layer->showDialogWithKind(dialog->getKind(), dialog->getstrData(), dialog->getPoint());
    } else if (name == "RemoveHDialog_E") {
        if (layer) layer->removeUI();
    } else if (name == "ShowHBaseLayerUI_E") {
        // Only a full-screen window replaces the dialog; toasts, waits and popups leave it.
        auto* shown = dynamic_cast<HBaseLayer*>(body);
        if (layer && layer->isShowUI() && shown && shown->isFullScreen())
            sendNotification("RemoveHDialog_E", nullptr, "");
    } else if (name == "ShowHDialogLoading_E") {
        auto* text = dynamic_cast<eng::String*>(body);
        // The list works as a stack of pending waits; a body that is not a string still counts as
        // one, under the name "default".
        waitList_.push_back(text ? text->getCString() : "default");
    } else if (name == "RemoveHDialogLoading_E") {
        // Takes off the newest wait whatever its text, and ignores a removal with nothing pending.
        if (!waitList_.empty()) waitList_.pop_back();
    } else if (name == "ShowLoadingResourceUI_E") {
        showLoading(floatBody(notification, 0.0f));
    } else if (name == "HNetPower_E") {
        showLatency(floatBody(notification, 0.0f));
    }
}

// Creates the bar on the first call and updates it on later ones. Without a root node or a layer
// nothing is drawn, as the layer also runs the delayed removal.
void HDialogMediator::showLoading(float percent) {
    eng::Node* root = HBaseLayer::getRootNode();
    HDialogLayer* layer = getLayer();
    if (!root || !layer) return;
    // Keeps the glow within the bar's ends: 130 becomes 100 and -5 becomes 0.
    percent = std::max(0.0f, std::min(100.0f, percent));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    auto* frame = dynamic_cast<eng::Sprite*>(root->getChildByTag(kRootTagLoadingBar));
    if (!frame) {
        frame = eng::Sprite::create("LoadingUI_zrxiao.png");
        if (!frame) return;
        frame->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
        root->addChild(frame, 100, kRootTagLoadingBar);
        HBaseLayer* holder = HBaseLayer::create();
        frame->addChild(holder);
        holder->showUI();
        holder->setPosition(eng::Point(0.0f, 0.0f));
        const eng::Size s = frame->getContentSize();
        if (eng::Sprite* barPicture = eng::Sprite::create("LoadingUI_zrxiaotiao.png")) {
            eng::ProgressTimer* bar = eng::ProgressTimer::create(barPicture);
            bar->setType(eng::ProgressTimer::Type::Bar);
            // With the midpoint at the left edge and change along x alone, the bar grows from left
            // to right.
            bar->setMidpoint(eng::Point(0.0f, 0.5f));
            bar->setBarChangeRate(eng::Point(1.0f, 0.0f));
            bar->setPosition(eng::Point(s.width / 2.0f, 0.1f * s.height + 2.0f));
            frame->addChild(bar, 1, kLoadingBarTag);
        }
        if (eng::Sprite* glow = eng::Sprite::create("LoadingUI_zrguang.png")) frame->addChild(glow, 2, kLoadingGlowTag);
    }
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(frame->getChildByTag(kLoadingBarTag))) {
        bar->setPercentage(percent);
        // Puts the glow on the bar's leading edge, measured from its centre: at 25 percent of a
        // bar 400 wide the offset is 400 * (0.25 - 0.5) = -100.
        if (eng::Node* glow = frame->getChildByTag(kLoadingGlowTag))
            glow->setPosition(bar->getPosition() +
                              eng::Point(bar->getContentSize().width * (percent / 100.0f - 0.5f), 0.0f));
    }
    if (percent >= 100.0f) {
        // Repeated reports of 100 restart the delay instead of piling up removals.
        layer->stopActionByTag(kLoadingRemoveAction);
        eng::Action* later = eng::Sequence::createWithTwoActions(
            eng::DelayTime::create(0.2f), eng::CallFunc::create([]() {
                // The root is looked up again when the delay ends, because the one seen 0.2
                // seconds earlier may be gone.
                if (eng::Node* r = HBaseLayer::getRootNode()) r->removeChildByTag(kRootTagLoadingBar, true);
            }));
        later->setTag(kLoadingRemoveAction);
        layer->runAction(later);
    }
}

void HDialogMediator::showLatency(float seconds) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    char text[64];
    // The value arrives in seconds: 0.0423 is shown as 42.3ms. The size limit cuts off an overlong
    // number instead of overrunning the buffer.
    std::snprintf(text, sizeof text, " %0.1fms ", static_cast<double>(seconds) * 1000.0);
    if (auto* label = dynamic_cast<eng::LabelTTF*>(root->getChildByTag(kRootTagLatency))) {
        label->setString(text);
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", 24.0f);
    label->setColor(eng::Color3B(255, 255, 255));
    label->setPosition(eng::Point(win.width / 2.0f - 25.0f, win.height - 15.0f));
    root->addChild(label, 10, kRootTagLatency);
}

// Called from the layer's ccTouchBegan when a tip is touched; the layer holds a reference to
// itself there, so it can be closed from within the call.
void HDialogMediator::OnDialogClose() { sendNotification("RemoveHDialog_E", nullptr, ""); }

// The layer does not close itself on Reconnect, so the dialog is removed from here.
void HDialogMediator::OnDialogReconnect() { sendNotification("RemoveHDialog_E", nullptr, ""); }

void HDialogMediator::OnDialogExit() {
    // Saved settings are written out before anything else, since the default handler ends the
    // process and no later step here would run.
    eng::UserDefault::getInstance()->flush();
    mvc::Facade* facade = mvc::Facade::getInstance();
    if (facade->hasProxy(HSocketProxy::NAME)) {
        if (auto* proxy = dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME))) proxy->doClosed();
    }
    eng::log("leaving the game from the connection-lost dialog");
    // Comes last because the default handler does not return. A replacement that does return
    // leaves the dialog open.
    exitHandler()(0);
}
