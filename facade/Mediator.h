#pragma once

#include <string>
#include <vector>

#include "facade/Notifier.h"

namespace mvc {

class Notification;

// A named go-between for a view component (not owned). The facade asks for its
// interests once, at registration, and delivers those notifications to
// handleNotification in the order the names are listed.
class Mediator : public Notifier {
public:
    explicit Mediator(const std::string& name, void* viewComponent = nullptr);
    ~Mediator() override;

    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    const std::string& getMediatorName() const { return name_; }
    void* getViewComponent() const { return viewComponent_; }
    void setViewComponent(void* viewComponent) { viewComponent_ = viewComponent; }

    virtual std::vector<std::string> listNotificationInterests();
    virtual void handleNotification(Notification* notification);

    // Called by the facade after registration and after removal or replacement.
    virtual void onRegister();
    virtual void onRemove();

private:
    std::string name_;
    void* viewComponent_;
};

}  // namespace mvc
