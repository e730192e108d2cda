#pragma once

// Base of every screen's delegate interface: a screen reports each user action through one virtual
// operation of its own interface, and every operation has an empty default, so an implementer (usually
// the screen's mediator) overrides only what it needs. Screens keep a plain, not retained, pointer to
// their delegate.
class HBaseLayerDelegate {
public:
    virtual ~HBaseLayerDelegate() = default;
    virtual void onEcho() {}
};
