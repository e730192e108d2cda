#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The first and only scene's layer: shows the two logos, then starts the version check with
// "CHECK_VERISON_START_C" (itself as the body). The loading command makes it the root node of every
// screen; its back and menu keys become "KEY_PAD_BACK" and "KEY_PAD_HOME".
class VuldWorld : public eng::Layer {
public:
    static eng::Scene* scene();
    static VuldWorld* create();
    bool init() override;

    // First logo: fade in 1 s, stay 1 s, fade out 1 s, then the second logo.
    void ActionOne();
    // Second logo: fade in 0.2 s, stay 0.3 s, start the game, then go.
    void ActionTwo();
    void onStartGame();

    void keyBackClicked() override;
    void keyMenuClicked() override;
};
