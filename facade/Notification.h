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
        : ownName_(name), name_(&ownName_), body_(body), type_(type) {}
    Notification(const Notification& other)
        : ownName_(other.getName()), name_(&ownName_), body_(other.body_), type_(other.type_) {}
    Notification& operator=(const Notification& other) {
        if (this != &other) {
            ownName_ = other.getName();
            name_ = &ownName_;
            body_ = other.body_;
            type_ = other.type_;
        }
        return *this;
    }

    const std::string& getName() const { return *name_; }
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

    // Refills a pooled notification with a name the facade keeps for its life (pointed to, not
    // copied); a null type is the empty one. assign() keeps the type's capacity.
    void reset(const std::string* name, void* body, const std::string* type) {
        name_ = name;
        body_ = body;
        if (type && !type->empty())
            type_.assign(*type);
        else if (!type_.empty())
            type_.clear();
    }

    std::string ownName_;
    const std::string* name_;
    void* body_;
    std::string type_;
};

}  // namespace mvc
