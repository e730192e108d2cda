#pragma once

#include <climits>
#include <cstdlib>
#include <string>

namespace mvc {

class Facade;

// A message delivered synchronously to every observer of its name. The body is
// the sender's object: it is valid only while the notification is delivered.
// The facade reuses its notification objects, so a handler must not keep the
// pointer it was given; copy what is needed instead.
class Notification {
public:
    explicit Notification(const std::string& name = std::string(), void* body = nullptr,
                          const std::string& type = std::string())
        : name_(name), body_(body), type_(type) {}

    const std::string& getName() const { return name_; }
    void* getBody() const { return body_; }
    const std::string& getType() const { return type_; }

    // The type read as a decimal integer, as atoi would (leading blanks, an
    // optional sign, then digits). Empty or non-numeric text gives 0; values
    // beyond the int range are clamped.
    int getTypeInt() const {
        const long value = std::strtol(type_.c_str(), nullptr, 10);
        if (value > INT_MAX) return INT_MAX;
        if (value < INT_MIN) return INT_MIN;
        return static_cast<int>(value);
    }

private:
    friend class Facade;

    // Refills a pooled notification; assign() keeps the strings' capacity.
    void reset(const std::string& name, void* body, const std::string& type) {
        name_.assign(name);
        body_ = body;
        type_.assign(type);
    }

    std::string name_;
    void* body_;
    std::string type_;
};

}  // namespace mvc
