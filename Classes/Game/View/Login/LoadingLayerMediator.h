#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HBaseMediator.h"

class LoadingLayer;

// The loading screen's mediator: "UPDATE_VERSION_PROGRESS" (body: two ints, version and percent) shows the
// screen with the percent; "UPDATE_VERSION_PROGRESS_END" ends it and sends "CHECK_VERISON_END_C";
// "UPDATE_VERSION_FAILED" leaves it showing that the update failed.
class LoadingLayerMediator : public HBaseMediator, public HBaseLayerDelegate {
public:
    static constexpr const char* NAME = "LoadingLayerMediator";

    explicit LoadingLayerMediator(LoadingLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onLoadingProgress(int a, int b);
    void onProgressEnd();
    LoadingLayer* viewComponent() const;
};
