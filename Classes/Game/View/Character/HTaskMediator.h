#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HTaskLayer.h"

class HTaskModel;
class IGroupDataProxy;

// Mediator of the task screen: opens it on "ShowHTaskLayer_E", closes it on "RemoveHTaskLayer_E" and
// "TASKVIEW_CLOSE", and keeps it current with "E_TASK" (body the group, type "TYPE_ADD" or "TYPE_MODIFY").
class HTaskMediator : public HBaseMediator, public HTaskLayerDelegate {
public:
    static constexpr const char* NAME = "HTaskMediator";

    explicit HTaskMediator(HTaskLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void CancelNew(int groupID) override;
    void getprize(int groupID) override;

    // The screen's model of a group; null for a group of status 2 or 9, without a task or template, or
    // with a goal the hero's level cannot reach.
    static HTaskModel* createTaskModel(IGroupDataProxy* group);

private:
    HTaskLayer* layer() const { return static_cast<HTaskLayer*>(getViewComponent()); }
    void open();
    void onGroupChanged(IGroupDataProxy* group, const std::string& type);
};
