/*
 * Looks up the shared facade on each call, creating it if needed, so no pointer outlives a
 * destroyed facade.
 */
#include "facade/Notifier.h"

#include "facade/Facade.h"

namespace mvc {

void Notifier::sendNotification(const std::string& name, void* body, const std::string& type) {
    Facade::getInstance()->sendNotification(name, body, type);
}

Facade* Notifier::getFacade() const {
    return Facade::getInstance();
}

}  // namespace mvc
