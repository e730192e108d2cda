#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

namespace eng {
class LabelTTF;
}

// The loading screen: the logo and a progress line ("CheckVersion" filled with the percent) while the
// update check runs; full-screen.
class LoadingLayer : public HScreenLayer<HBaseLayerDelegate> {
public:
    static constexpr int kProgressLabelTag = 10;

    static LoadingLayer* create();
    bool init() override;
    void showUI() override;
    void removeUI() override;

    // Shows b as the progress; a (the version being installed) is not shown.
    void updateProgress(int a, int b);
    // Replaces the progress line by the update-failed text ("UpdateFailed").
    void showUpdateFailed();

    eng::LabelTTF* getProgressLabel() const { return label_; }

private:
    eng::LabelTTF* label_ = nullptr;
};
