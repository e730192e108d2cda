#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HSmithStoreLayer.h"

// Mediator of the smithy's frame: opening the smithy makes the three pages with their mediators, closing it
// removes them again, so every visit starts from empty pages; the tabs switch between the pages.
class HSmithStoreMediator : public HBaseMediator, public HSmithStoreLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithStoreMediator";

    explicit HSmithStoreMediator(HSmithStoreLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void Exit() override;
    void OnPage(int page) override;

    bool pagesCreated() const { return pagesCreated_; }

private:
    HSmithStoreLayer* frame() const { return static_cast<HSmithStoreLayer*>(getViewComponent()); }
    void createPages();
    void removePages();
    bool pagesAttached() const;

    bool pagesCreated_ = false;
};
