#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HBaseMediator.h"

class HFloatMessageView;

// "FLOAT_MESSAGE" (body: an engine string) queues a toast of the text, at the window centre or, when the
// type holds two numbers separated by a blank, at that point. Without a text nothing is queued.
class HFloatMessageMediator : public HBaseMediator, public HBaseLayerDelegate {
public:
    static constexpr const char* NAME = "HFloatMessageMediator";

    explicit HFloatMessageMediator(HFloatMessageView* view);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

private:
    HFloatMessageView* view() const;
};
