#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "game/CommonUI/ScreenFixture.h"

namespace commonui {


// The screen fixture with a shown, modal host screen covering the window, as the screens that hold the
// toolkit's views are: the host claims the touches and the views behind it in the touch chain get the
// moves and ends.
class ViewsFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        host_ = HBaseLayer::create();
        root()->addChild(host_);
        host_->showUI();
        host_->setModeDialog(true, eng::Rect(0.0f, 0.0f, kWidth, kHeight));
    }

    HBaseLayer* host() const { return host_; }
    // Frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }

private:
    HBaseLayer* host_ = nullptr;
};

}  // namespace commonui
