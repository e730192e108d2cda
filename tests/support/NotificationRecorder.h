#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Records the notifications of the names it is given, through a mediator registered with the shared
// facade for as long as the recorder lives. What it keeps is copied during delivery: the name, the type,
// the body's address (for identity checks only) and, for an engine string body, its text.
class NotificationRecorder {
public:
    struct Entry {
        std::string name;
        std::string type;
        const void* body;
        bool bodyIsString;
        std::string bodyText;
    };

    explicit NotificationRecorder(const std::vector<std::string>& names,
                                  const std::string& mediatorName = "TestNotificationRecorder");
    ~NotificationRecorder();
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // The names in the order they arrived.
    std::vector<std::string> names() const;
    std::size_t count(const std::string& name) const;
    void clear() { entries_.clear(); }

private:
    class Listener;
    std::vector<Entry> entries_;
    std::string mediatorName_;
};

}  // namespace testsupport
