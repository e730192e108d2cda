/*
 * Drives the loading screen from the update's notifications and announces the end of the version
 * check once the update is over. A failure leaves the screen up with its message and sends no such
 * announcement.
 */
#include "Game/View/Login/LoadingLayerMediator.h"

#include "Game/View/Login/LoadingLayer.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

LoadingLayerMediator::LoadingLayerMediator(LoadingLayer* layer) : HBaseMediator(NAME, layer) {}

std::vector<std::string> LoadingLayerMediator::listNotificationInterests() {
    return {"UPDATE_VERSION_PROGRESS", "UPDATE_VERSION_PROGRESS_END", "UPDATE_VERSION_FAILED"};
}

void LoadingLayerMediator::handleNotification(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "UPDATE_VERSION_PROGRESS") {
        // The body has to point to two ints, the second being the percent shown.
        const int* values = static_cast<const int*>(notification->getBody());
        if (values) onLoadingProgress(values[0], values[1]);
    } else if (name == "UPDATE_VERSION_FAILED") {
        if (LoadingLayer* layer = viewComponent()) {
            layer->setVisible(true);
            layer->showUpdateFailed();
        }
    } else {
        // Every other name ends the loading, so a new entry in the interest list needs a branch of
        // its own above.
        onProgressEnd();
    }
}

void LoadingLayerMediator::onLoadingProgress(int a, int b) {
    LoadingLayer* layer = viewComponent();
    if (!layer) return;
    layer->setVisible(true);
    // Does nothing once the screen is open, so each progress message may call it.
    layer->showUI();
    layer->updateProgress(a, b);
}

void LoadingLayerMediator::onProgressEnd() {
    if (LoadingLayer* layer = viewComponent()) layer->removeUI();
    // Sent even when there is no layer to close.
    sendNotification("CHECK_VERISON_END_C", nullptr, "");
}

LoadingLayer* LoadingLayerMediator::viewComponent() const {
    return static_cast<LoadingLayer*>(getViewComponent());
}
