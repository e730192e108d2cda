#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HAnnounceInfo;
class HScrollView;

namespace eng {
class Array;
class Node;
}  // namespace eng

class HAnnouceMessageLayerDelegate : public HBaseLayerDelegate {};

// The announcement ticker: a strip at the top of the window over every screen. Announcements wait in a
// queue; each second the most urgent one (smallest wait time) is chosen and, while nothing scrolls,
// moves once from right to left at 128 points a second. An announcement with repeats left comes back
// after its interval. Takes no touches.
class HAnnouceMessageLayer : public HScreenLayer<HAnnouceMessageLayerDelegate> {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kFrameTag = 1010;
    static constexpr int kScrollTag = 1011;
    // Wait time of a new announcement: ahead of every other.
    static constexpr int kNewWaitTime = -200;

    static HAnnouceMessageLayer* create() {
        return eng::initAndAutorelease(new HAnnouceMessageLayer(), &HAnnouceMessageLayer::init);
    }
    ~HAnnouceMessageLayer() override;

    // Queues the announcement (or updates or withdraws a queued one of the same id) and shows the
    // ticker; null only shows the layer.
    void showAnnouncement(HAnnounceInfo* info);
    // Every second while announcements are queued.
    void OnUpdateTime(float dt);

    // Forgets the queue, the current announcement, the label and the scroll view and tears the layer down.
    void removeUI() override;
    virtual eng::Array* getAnnounceQueue() const { return queue_; }
    virtual void setAnnounceQueue(eng::Array* queue);
    virtual HAnnounceInfo* getlastAnnounce() const { return current_; }
    virtual void setlastAnnounce(HAnnounceInfo* info);

    bool isScrolling() const { return scrolling_; }
    // The moving label (a child of the scroll view's container), or null.
    eng::Node* getLabel() const { return label_; }
    HScrollView* getScrollView() const { return scroll_; }
    // Label speed: speed factor x 4 points a second.
    float speed() const { return static_cast<float>(speedFactor_ * 4); }

private:
    HAnnouceMessageLayer() = default;
    void buildOnce();
    void showNext();
    void AnnounceMoveEnd();
    void removeLabel();
    bool makeLabel();
    void setStripVisible(bool visible);

    eng::Array* queue_ = nullptr;
    HAnnounceInfo* current_ = nullptr;
    bool scrolling_ = false;
    eng::Node* label_ = nullptr;
    HScrollView* scroll_ = nullptr;
    int speedFactor_ = 32;
};
