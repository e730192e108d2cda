/*
 * Supplies defaults that do nothing: with no interests listed, registration adds the mediator to
 * no delivery list, so the facade never calls handleNotification.
 */
#include "facade/Mediator.h"

namespace mvc {

Mediator::Mediator(const std::string& name, void* viewComponent)
    : name_(name), viewComponent_(viewComponent) {}

Mediator::~Mediator() = default;

std::vector<std::string> Mediator::listNotificationInterests() {
    return {};
}

void Mediator::handleNotification(Notification* notification) {
    (void)notification;
}

void Mediator::onRegister() {}

void Mediator::onRemove() {}

}  // namespace mvc
