#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// Show-all: the whole design area is shown, scaled uniformly, with bars on
// the longer side of the frame.
enum class ResolutionPolicy { ShowAll };

// The drawing surface: frame size in pixels and the design resolution laid
// over it. Pixel coordinates have their origin at the top-left corner of the
// frame, y down (as touches arrive); design points have theirs at the
// bottom-left corner of the design area, y up.
//
// Until a design resolution is set, the design size equals the frame size.
class GLView {
public:
    GLView();
    virtual ~GLView();
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    // The shared view the host and the application hand to the director.
    static GLView* getInstance();
    // Deletes the shared view (tests).
    static void destroyInstance();

    // Sizes <= 0 are refused with a log line.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the frame the design area covers, in pixels (top-left origin).
    Rect getViewPortRect() const;
    // The design area visible in the frame, in design points.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

    Point convertPixelToDesign(const Point& pixel) const {
        // The viewport is centred, so the bottom bar is as high as the top one.
        const float fromLeft = pixel.x - viewPortOrigin_.x;
        const float fromBottom = frameSize_.height - pixel.y - viewPortOrigin_.y;
        // A power-of-two scale has an exact reciprocal: the product is the quotient, without the division.
        if (exactInverseScale_) return Point(fromLeft * inverseScale_, fromBottom * inverseScale_);
        return Point(fromLeft / scaleX_, fromBottom / scaleY_);
    }
    Point convertDesignToPixel(const Point& design) const;
    // Pixel rect (top-left origin) covering a design rect.
    Rect convertDesignRectToPixels(const Rect& design) const;
    // Design points to pixels, the renderer's projection for the frame.
    AffineTransform getWorldToPixels() const;

    // Clips drawing to a design rect (through the renderer, intersected with
    // any clip already set). Every call must be paired with disableScissor().
    void setScissorInPoints(const Rect& rect);
    void disableScissor();
    bool isScissorEnabled() const { return !scissorRects_.empty(); }
    // The rect of the innermost setScissorInPoints call; empty when disabled.
    Rect getScissorRect() const { return scissorRects_.empty() ? Rect() : scissorRects_.back(); }
    // Pops every clip still set (the director calls it after drawing a frame).
    void resetScissor();

    // Records whether the on-screen keyboard is asked for.
    void setIMEKeyboardState(bool open) { imeKeyboardOpen_ = open; }
    bool isIMEKeyboardOpen() const { return imeKeyboardOpen_; }

    // Dots per inch of the display; never 0 (default 160). Values <= 0 are
    // refused with a log line.
    int getDPI() const { return dpi_; }
    void setDPI(int dpi);

private:
    void updateScale();

    Size frameSize_;
    Size designSize_;
    bool hasDesignSize_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // getViewPortRect().origin, kept by updateScale (every touch converts through it).
    Point viewPortOrigin_;
    // 1 / scale, and whether it is exact (the scale a power of two; both scales are one).
    float inverseScale_ = 1.0f;
    bool exactInverseScale_ = true;
    std::vector<Rect> scissorRects_;
    bool imeKeyboardOpen_ = false;
    int dpi_ = 160;
};

}  // namespace eng
