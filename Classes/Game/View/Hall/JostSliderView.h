#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class ProgressTimer;
class Sprite;
class String;
}  // namespace eng

class JostSliderView;

class JostSliderViewDelegate {
public:
    virtual ~JostSliderViewDelegate() = default;
    // The player moved the slider to value (0 to 1).
    virtual void jostSliderView(JostSliderView* slider, float value) {
        (void)slider;
        (void)value;
    }
};

// A horizontal slider: a track, the filled part of it (the expand picture) and a thumb, centred
// across the content width at height 20. Touching or dragging on the track moves the thumb and tells
// the delegate.
class JostSliderView : public HBaseLayer {
public:
    static JostSliderView* create();

    void setslider(eng::String* picture);
    void setsliderBackground(eng::String* picture);
    void setexpandButton(eng::String* picture);

    void showUI() override;
    void removeUI() override;

    // Moves the thumb (value clamped to 0..1) without telling the delegate.
    void setPercent(float value);
    float getPercent() const { return value_; }

    JostSliderViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(JostSliderViewDelegate* delegate) { delegate_ = delegate; }

    eng::Sprite* getThumb() const { return thumb_; }
    // The track's ends in the slider's space.
    float trackLeft() const;
    float trackWidth() const;
    float trackY() const { return kTrackY; }

    // Ahead of the screen it sits on, so the screen's modal rect does not take the slider's touches.
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

private:
    static constexpr float kTrackY = 20.0f;

    void moveTo(eng::Touch* touch);
    void place();

    std::string sliderPicture_;
    std::string backgroundPicture_;
    std::string expandPicture_;
    JostSliderViewDelegate* delegate_ = nullptr;
    eng::Sprite* track_ = nullptr;
    eng::ProgressTimer* fill_ = nullptr;
    eng::Sprite* thumb_ = nullptr;
    float value_ = 0.0f;
    bool dragging_ = false;
};
