#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Base/HBaseLayerDelegate.h"

namespace eng {
class Sprite;
class String;
}  // namespace eng

class JostSliderView;

class JostSliderViewDelegate : public HBaseLayerDelegate {
public:
    // The knob moved to the fraction (0 to 1) of its way.
    virtual void jostSliderView(JostSliderView* slider, float value) {
        (void)slider;
        (void)value;
    }
};

// A horizontal slider: an optional left step button, the background with the knob, and the right step
// button (the left picture mirrored when no right picture is set), in a row centred across the content
// width at height 20. A drag that begins on the knob moves it by the finger's movement; a touch that
// begins elsewhere on the background puts the knob under the finger; a touch that ends on a step button
// moves it a tenth of the way. Every move is reported to the delegate.
class JostSliderView : public HBaseLayer {
public:
    static constexpr int kLeftButtonTag = 1;
    static constexpr int kRightButtonTag = 2;
    static constexpr int kPressedTag = 3;

    static JostSliderView* create();
    ~JostSliderView() override;

    void setslider(eng::String* picture);
    void setsliderBackground(eng::String* picture);
    void setexpandButton(eng::String* picture);
    void setexpandButtonR(eng::String* picture);
    eng::String* getslider() const { return slider_; }
    eng::String* getsliderBackground() const { return background_; }
    eng::String* getexpandButton() const { return left_; }
    eng::String* getexpandButtonR() const { return right_; }

    void showUI() override;
    void removeUI() override;

    // Moves the knob to the fraction (clamped to 0..1) and reports it.
    void setPercent(float value);
    // Where the knob is, 0 to 1; 0 when its way has no length.
    float getPercent() const;

    JostSliderViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(JostSliderViewDelegate* delegate) { delegate_ = delegate; }

    eng::Sprite* getThumb() const { return thumb_; }
    eng::Sprite* getLeftButton() const { return leftButton_; }
    eng::Sprite* getRightButton() const { return rightButton_; }
    // The knob's way in the slider's space: from its start point, this long.
    float trackLeft() const { return start_; }
    float trackWidth() const { return end_ - start_; }
    float trackY() const { return kTrackY; }

    // Ahead of the screen it sits on, so the screen's modal rect does not take the slider's touches.
    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    static constexpr float kTrackY = 20.0f;

    static void keep(eng::String*& field, eng::String* picture);
    void moveKnob(float x);
    void step(int direction, eng::Sprite* button);

    eng::String* slider_ = nullptr;
    eng::String* background_ = nullptr;
    eng::String* left_ = nullptr;
    eng::String* right_ = nullptr;
    JostSliderViewDelegate* delegate_ = nullptr;
    eng::Sprite* track_ = nullptr;
    eng::Sprite* thumb_ = nullptr;
    eng::Sprite* leftButton_ = nullptr;
    eng::Sprite* rightButton_ = nullptr;
    float start_ = 0.0f;
    float end_ = 0.0f;
    float knobX_ = 0.0f;
    bool dragging_ = false;
    float downX_ = 0.0f;
    float downKnobX_ = 0.0f;
};
