/*
 * Listens on the shared facade and turns each delivered notification into an Entry that a test can
 * read afterwards. The nested listener holds a pointer to the recorder's entries_, so deliveries
 * append straight into the vector that names() and count() walk. That pointer ties the lifetimes
 * together: the listener is registered in the constructor and has to leave the facade before the
 * recorder's members go.
 */
#include "support/NotificationRecorder.h"

#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"

namespace testsupport {

class NotificationRecorder::Listener : public mvc::Mediator {
public:
    Listener(const std::string& name, const std::vector<std::string>& interests, std::vector<Entry>* out)
        : mvc::Mediator(name), interests_(interests), out_(out) {}

    std::vector<std::string> listNotificationInterests() override { return interests_; }

    // Bodies of these notifications are null or engine objects.
    void handleNotification(mvc::Notification* n) override {
        Entry entry{n->getName(), n->getType(), n->getBody(), false, std::string()};
        // A null body casts to null here, so it is recorded with bodyIsString false and empty
        // text.
        if (auto* text = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(n->getBody()))) {
            entry.bodyIsString = true;
            entry.bodyText = text->getCString();
        }
        out_->push_back(entry);
    }

private:
    std::vector<std::string> interests_;
    std::vector<Entry>* out_;
};

NotificationRecorder::NotificationRecorder(const std::vector<std::string>& names,
                                           const std::string& mediatorName)
    : mediatorName_(mediatorName) {
    mvc::Facade::getInstance()->registerMediator(new Listener(mediatorName, names, &entries_));
}

NotificationRecorder::~NotificationRecorder() {
    // The listener goes while entries_ still exists, since members are destroyed after this body.
    delete mvc::Facade::getInstance()->removeMediator(mediatorName_);
}

std::vector<std::string> NotificationRecorder::names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

std::size_t NotificationRecorder::count(const std::string& name) const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (e.name == name) ++n;
    return n;
}

}  // namespace testsupport
