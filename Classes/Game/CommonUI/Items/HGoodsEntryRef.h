#pragma once

class IContainerGoods;

// A container entry remembered by its container id and UID instead of a pointer: the container may drop
// or replace the entry at any time, so holders look it up again when they use it.
class HGoodsEntryRef {
public:
    HGoodsEntryRef() = default;
    explicit HGoodsEntryRef(IContainerGoods* entry) { set(entry); }

    void set(IContainerGoods* entry);
    void clear() { held_ = false; }
    bool isSet() const { return held_; }
    unsigned int uid() const { return uid_; }

    // The entry now held under the remembered container and UID; null when none is remembered, the
    // container manager or the container has gone, or the container no longer holds that UID.
    IContainerGoods* resolve() const;
    // As resolve; when something was remembered but has gone, shows the "GoodsNotExist" toast.
    IContainerGoods* resolveOrToast() const;

private:
    bool held_ = false;
    bool hasContainer_ = false;
    unsigned int containerId_ = 0;
    unsigned int uid_ = 0;
};
