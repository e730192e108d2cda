#pragma once

#include <deque>
#include <map>

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Array;
class String;
}  // namespace eng

class HBaseLayerDelegate;

// Floating toasts: texts wait in a queue and are shown one every 0.8 s as bubbles that rise and end by
// themselves, at most three at once; each new toast pushes the older ones up by a row of 40 points. A
// window-sized layer at z-order 921 that takes no touches.
class HFloatMessageView : public HBaseLayer {
public:
    // Toast tags on the view (toasts sit at z-order kToastZOrder).
    static constexpr int kFirstToastTag = 21;
    static constexpr int kToastCount = 3;
    static constexpr int kToastZOrder = 21;
    static constexpr int kViewZOrder = 921;
    // Toast lines wrap at this many characters of the toast's 32-point font (576 points).
    static constexpr int kToastLineCharacters = 18;
    // Seconds between two toasts.
    static constexpr float kToastInterval = 0.8f;

    static HFloatMessageView* create();
    HFloatMessageView();
    ~HFloatMessageView() override;

    // Tags (engine integers) of the toasts on screen, oldest first.
    virtual eng::Array* getFMessage() const { return shown_; }
    virtual void setFMessage(eng::Array* tags);
    // Waiting texts (engine strings), the one being shown first.
    virtual eng::Array* getConMessage() const { return waiting_; }
    virtual void setConMessage(eng::Array* texts);

    HBaseLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HBaseLayerDelegate* delegate) { delegate_ = delegate; }

    // Window size and z-order, then the text is queued; at the window centre or at a point.
    void showFloatMessage(eng::String* text);
    void showFloatMessage(eng::String* text, const eng::Point& at);
    // Queues a copy of the text (nothing for null); starts the chain when none runs.
    void createFloatMessage(eng::String* text);
    void createFloatMessage(eng::String* text, const eng::Point& at);
    // Shows the first waiting text, and 0.8 s later calls nextFloatMessage.
    void DelayTimeCallBack();
    // Drops the text shown; shows the next one when texts wait.
    void nextFloatMessage();
    // Moves a toast up to row `rows` (40 points a row) and then off 180 points above its start, unless it
    // is already higher.
    void resetrunAction(eng::Node* toast, int rows);

    // While toasts are on screen: drops the tags of those that have ended.
    void update(float dt) override;

private:
    eng::Point centre() const;
    // Drops the tags of toasts that have ended.
    void pruneShown();
    int freeTag() const;
    bool chainRunning() const;

    eng::Array* shown_ = nullptr;
    eng::Array* waiting_ = nullptr;
    // Where each waiting text is shown, parallel to waiting_.
    std::deque<eng::Point> waitingAt_;
    // The height each toast on screen started at, by tag.
    std::map<int, float> startHeight_;
    // The first waiting text is on screen.
    bool headShown_ = false;
    HBaseLayerDelegate* delegate_ = nullptr;
};
