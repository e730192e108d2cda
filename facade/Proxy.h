#pragma once

#include <string>

#include "facade/Notifier.h"

namespace mvc {

// A named holder of model data, registered with the facade under its name.
// The data object is not owned.
class Proxy : public Notifier {
public:
    explicit Proxy(const std::string& name, void* data = nullptr);
    ~Proxy() override;

    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& getProxyName() const { return name_; }
    void* getData() const { return data_; }
    void setData(void* data) { data_ = data; }

    // Called by the facade after registration and after removal or replacement.
    virtual void onRegister();
    virtual void onRemove();

private:
    std::string name_;
    void* data_;
};

}  // namespace mvc
