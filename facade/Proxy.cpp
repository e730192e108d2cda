/*
 * Stores the name and data pointer; both hooks do nothing unless overridden.
 */
#include "facade/Proxy.h"

namespace mvc {

Proxy::Proxy(const std::string& name, void* data) : name_(name), data_(data) {}

Proxy::~Proxy() = default;

void Proxy::onRegister() {}

void Proxy::onRemove() {}

}  // namespace mvc
