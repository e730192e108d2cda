#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class MenuItem;
}  // namespace eng
class HGameToolbarLayer;

class HGameToolbarLayerDelegate {
public:
    virtual ~HGameToolbarLayerDelegate() = default;
    // A tap ended on the item it began on.
    virtual void onSelectedCell(HGameToolbarLayer* bar, eng::MenuItem* item) = 0;
};

// A clipped strip of icon items (menu items placed straight in the strip's container) that scrolls by
// dragging along its axis when it holds more than fits, and reports the tapped item.
class HGameToolbarLayer : public HBaseLayer {
public:
    static constexpr float kTapInches = 0.04375f;

    static HGameToolbarLayer* create();
    bool init() override;
    void visit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void removeUI() override;
    void showUI() override {}
    virtual void showUI(const eng::Rect& rect, const eng::Size& cellSize, bool horizontal, bool fromEnd);

    void setDelegate(HGameToolbarLayerDelegate* delegate) { delegate_ = delegate; }
    void addCell(eng::Node* node);
    void removeCell(int tag);
    eng::Node* getCell(int tag) const;
    int getCellCount() const;
    void setCellTouchEnable(int tag, bool enabled);
    eng::Node* getContainer() const { return container_; }
    int getArrowTag() const { return arrowTag_; }

private:
    float stripLength() const;
    float viewLength() const;
    void layoutCells();
    void updateArrows();
    void onAdjustContainerPos();
    eng::MenuItem* itemAt(const eng::Point& world) const;
    void endTouch(eng::Touch* touch, bool report);

    HGameToolbarLayerDelegate* delegate_ = nullptr;
    eng::Rect rect_;
    eng::Size cellSize_;
    bool horizontal_ = true;
    bool fromEnd_ = false;
    eng::Node* container_ = nullptr;
    eng::MenuItem* pressed_ = nullptr;
    eng::Point lastPoint_;
    int arrowTag_ = 1102;
};
