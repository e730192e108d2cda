/*
 * Shows a strip of menu cells in a fixed rectangle, filled along one axis from either end, and
 * lets the player drag it when it is longer than the rectangle. showUI stores the geometry and
 * creates the container, so it must run before addCell. Adding or removing a cell lays out the
 * strip again and refreshes two arrows that live in the parent node. A touch presses the cell
 * under it, dragging a long strip gives up that press, and a release over the same cell reports it
 * to the delegate.
 */
#include "Game/View/Hall/HGameToolbarLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"
#include "engine/ui/MenuItem.h"

HGameToolbarLayer* HGameToolbarLayer::create() {
    return eng::initAndAutorelease(new HGameToolbarLayer(), &HGameToolbarLayer::init);
}

bool HGameToolbarLayer::init() { return HBaseLayer::init(); }

// The rectangle is in this layer's own coordinates. While the toolbar is shown, another call is
// ignored, new geometry included.
void HGameToolbarLayer::showUI(const eng::Rect& rect, const eng::Size& cellSize, bool horizontal, bool fromEnd) {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    rect_ = rect;
    cellSize_ = cellSize;
    horizontal_ = horizontal;
    fromEnd_ = fromEnd;
    // The arrows take this tag and the next, 1102 and 1103 or 1100 and 1101, so a horizontal and a
    // vertical toolbar can share a parent.
    arrowTag_ = horizontal ? 1102 : 1100;
    setModeDialog(true, rect);
    container_ = eng::Node::create();
    container_->setPosition(eng::Point(0, 0));
    addChild(container_, 1);
    onAdjustContainerPos();
}

void HGameToolbarLayer::removeUI() {
    if (!isShowUI()) return;
    eng::ScopedRetain hold(this);
    if (pressed_) pressed_->unselected();
    pressed_ = nullptr;
    container_ = nullptr;
    // The arrows are children of the parent, so they would stay on screen if only this layer were
    // removed.
    if (eng::Node* parent = getParent()) {
        parent->removeChildByTag(arrowTag_, true);
        parent->removeChildByTag(arrowTag_ + 1, true);
    }
    HBaseLayer::removeUI();
}

float HGameToolbarLayer::viewLength() const { return horizontal_ ? rect_.size.width : rect_.size.height; }

float HGameToolbarLayer::stripLength() const {
    return static_cast<float>(getCellCount()) * (horizontal_ ? cellSize_.width : cellSize_.height);
}

int HGameToolbarLayer::getCellCount() const {
    return container_ ? static_cast<int>(container_->getChildrenCount()) : 0;
}

eng::Node* HGameToolbarLayer::getCell(int tag) const { return container_ ? container_->getChildByTag(tag) : nullptr; }

// Cell n is centred n + 0.5 cells from the chosen end. With cells 80 wide in a rectangle from x
// 100 to 500, the first two sit at 140 and 220, or at 460 and 380 with fromEnd_. A vertical strip
// starts at the top, or at the bottom with fromEnd_.
void HGameToolbarLayer::layoutCells() {
    if (!container_) return;
    eng::Array* children = container_->getChildren();
    for (std::size_t n = 0; n < children->count(); ++n) {
        auto* cell = static_cast<eng::Node*>(children->objectAtIndex(n));
        const float along = (static_cast<float>(n) + 0.5f) * (horizontal_ ? cellSize_.width : cellSize_.height);
        if (horizontal_) {
            const float x = fromEnd_ ? rect_.getMaxX() - along : rect_.getMinX() + along;
            cell->setPosition(eng::Point(x, rect_.getMinY() + cellSize_.height / 2));
        } else {
            const float y = fromEnd_ ? rect_.getMinY() + along : rect_.getMaxY() - along;
            cell->setPosition(eng::Point(rect_.getMinX() + cellSize_.width / 2, y));
        }
    }
}

// The node's own tag becomes its key for getCell, removeCell and setCellTouchEnable.
void HGameToolbarLayer::addCell(eng::Node* node) {
    if (!container_ || !node) return;
    container_->addChild(node, 0, node->getTag());
    layoutCells();
    updateArrows();
}

void HGameToolbarLayer::removeCell(int tag) {
    if (!container_) return;
    eng::Node* cell = container_->getChildByTag(tag);
    if (!cell) return;
    // Removal may free the cell, so the pointer to it is dropped first.
    if (cell == pressed_) pressed_ = nullptr;
    container_->removeChild(cell, true);
    layoutCells();
    // A shorter strip allows less scrolling, so the container may have to slide back.
    onAdjustContainerPos();
    updateArrows();
}

void HGameToolbarLayer::setCellTouchEnable(int tag, bool enabled) {
    if (auto* item = dynamic_cast<eng::MenuItem*>(getCell(tag))) item->setEnabled(enabled);
}

// Both arrows show whenever the strip is longer than the view, wherever it is scrolled to. Hidden
// ones stay in the parent at opacity 0 for reuse.
void HGameToolbarLayer::updateArrows() {
    eng::Node* parent = getParent();
    if (!parent) return;
    const bool longer = stripLength() > viewLength();
    for (int i = 0; i < 2; ++i) {
        auto* arrow = static_cast<eng::Sprite*>(parent->getChildByTag(arrowTag_ + i));
        if (!longer) {
            if (arrow) {
                arrow->stopAllActions();
                arrow->setOpacity(0);
            }
            continue;
        }
        if (!arrow) {
            arrow = eng::Sprite::create("GameHallUI_cbajjiantou.png");
            if (!arrow) continue;
            if (horizontal_) {
                arrow->setRotation(i == 0 ? -90.0f : 90.0f);
                arrow->setPosition(eng::Point(i == 0 ? rect_.getMinX() - 13 : rect_.getMaxX() + 13, rect_.getMidY()));
            } else {
                if (i == 0) arrow->setFlipY(true);
                arrow->setPosition(eng::Point(rect_.getMidX(), i == 0 ? rect_.getMaxY() + 13 : rect_.getMinY() - 13));
            }
            parent->addChild(arrow, getZOrder() + 1, arrowTag_ + i);
        } else if (arrow->getOpacity() > 0 || arrow->numberOfRunningActions() > 0) {
            // Already visible or waiting to fade in; starting again would make the arrow blink.
            continue;
        }
        arrow->setOpacity(0);
        arrow->runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.1f)));
    }
}

// Slides the container back into its range if it is outside. Ten cells of 80 in a view of 600
// leave an excess of 200, so a horizontal strip filled from the start may stand between -200 and
// 0.
void HGameToolbarLayer::onAdjustContainerPos() {
    if (!container_) return;
    const float room = stripLength() - viewLength();
    float limit = room > 0 ? room : 0;
    eng::Point position = container_->getPosition();
    float& along = horizontal_ ? position.x : position.y;
    // Cells grow from the start (or the end); the container moves the other way by at most the excess.
    const float sign = (horizontal_ != fromEnd_) ? -1.0f : 1.0f;
    float low = sign < 0 ? -limit : 0;
    float high = sign < 0 ? 0 : limit;
    const float clamped = std::min(std::max(along, low), high);
    if (clamped == along) return;
    along = clamped;
    container_->stopAllActions();
    container_->runAction(eng::MoveTo::create(0.1f, position));
}

eng::MenuItem* HGameToolbarLayer::itemAt(const eng::Point& world) const {
    if (!container_) return nullptr;
    eng::Array* children = container_->getChildren();
    for (std::size_t n = 0; n < children->count(); ++n) {
        auto* item = dynamic_cast<eng::MenuItem*>(static_cast<eng::Node*>(children->objectAtIndex(n)));
        if (!item || !item->isEnabled() || !item->isVisible()) continue;
        // The cell's rect is in container coordinates, so converting the touch there takes the
        // scrolling into account.
        if (item->rect().containsPoint(container_->convertToNodeSpace(world))) return item;
    }
    return nullptr;
}

bool HGameToolbarLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    lastPoint_ = touch->getLocation();
    if (!container_ || !rect_.containsPoint(convertToNodeSpace(lastPoint_))) return false;
    pressed_ = itemAt(lastPoint_);
    if (pressed_) pressed_->selected();
    // Accepted even when no cell is hit, so a drag can start on an empty spot.
    return true;
}

void HGameToolbarLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!container_) return;
    const eng::Point point = touch->getLocation();
    const float scale = (getScaleX() + getScaleY()) / 2;
    eng::GLView* view = eng::GLView::getInstance();
    const float dpi = view && view->getDPI() > 0 ? static_cast<float>(view->getDPI()) : 160.0f;
    const float inches = (point - lastPoint_).length() * scale / dpi;
    // lastPoint_ stays put below the threshold, so small steps add up until they count as a drag.
    // At 160 dpi and scale 1, 16 points are 0.1 inch.
    if (inches < kTapInches) return;
    const eng::Point delta = point - lastPoint_;
    lastPoint_ = point;
    if (stripLength() > viewLength()) {
        if (pressed_) {
            pressed_->unselected();
            pressed_ = nullptr;
        }
        // Outside the rectangle the strip rests while lastPoint_ moves on, so it does not jump
        // when the finger returns. The range is not applied here but in endTouch.
        if (rect_.containsPoint(convertToNodeSpace(point))) {
            eng::Point position = container_->getPosition();
            if (horizontal_) {
                position.x += delta.x;
            } else {
                position.y += delta.y;
            }
            container_->stopAllActions();
            container_->setPosition(position);
        }
    } else if (pressed_) {
        // A strip that fits does not scroll; the highlight only follows whether the finger is on
        // the pressed cell.
        if (itemAt(point) == pressed_) {
            pressed_->selected();
        } else {
            pressed_->unselected();
        }
    }
}

// The delegate may remove the toolbar or the cell, so both are held and pressed_ is cleared before
// the call.
void HGameToolbarLayer::endTouch(eng::Touch* touch, bool report) {
    eng::ScopedRetain hold(this);
    eng::MenuItem* item = pressed_;
    pressed_ = nullptr;
    if (item) {
        eng::ScopedRetain holdItem(item);
        item->unselected();
        if (report && delegate_ && itemAt(touch->getLocation()) == item) delegate_->onSelectedCell(this, item);
    }
    // If the delegate removed the toolbar, container_ is null by now and this does nothing.
    onAdjustContainerPos();
}

void HGameToolbarLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    endTouch(touch, true);
}

void HGameToolbarLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)event;
    endTouch(touch, false);
}

void HGameToolbarLayer::visit() {
    eng::GLView* view = eng::GLView::getInstance();
    if (!isVisible() || !view || !isShowUI()) {
        HBaseLayer::visit();
        return;
    }
    // The clip reaches 88 further left and one rectangle height further down, while the right and
    // top edges stay. An x of 100 with width 400 clips from 12 to 500.
    eng::Rect clip = rect_;
    clip.origin.x -= 88;
    clip.size.width += 88;
    clip.origin.y -= rect_.size.height;
    clip.size.height += rect_.size.height;
    const eng::Point origin = convertToWorldSpace(clip.origin);
    view->setScissorInPoints(eng::Rect(origin.x, origin.y, clip.size.width, clip.size.height));
    HBaseLayer::visit();
    // Clipping has to end here, or nodes drawn later would be cut as well.
    view->disableScissor();
}
