#pragma once

#include <string>

namespace mvc {

class Facade;

// Base of commands, proxies and mediators: sends through the shared facade.
class Notifier {
public:
    virtual ~Notifier() = default;

    void sendNotification(const std::string& name, void* body = nullptr,
                          const std::string& type = std::string());

protected:
    Facade* getFacade() const;
};

}  // namespace mvc
