#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Ref;
}

// The system notice: a modal, opaque black window with a close button over which the platform shows
// the announcement page of the selected server in a web view.
class HSystemAnnouceLayer : public HBaseLayer {
public:
    static HSystemAnnouceLayer* create();

    void showUI() override;
    // Takes the web view away first.
    void removeUI() override;

private:
    void onClose(eng::Ref* sender);
};
