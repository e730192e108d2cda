#pragma once

#include "engine/scene/Application.h"

// The application the engine drives: launch, background and foreground.
class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    // Hands the shared view to the director, lays the 960x640 design over it
    // (show-all), sets the 1/60 s frame interval and runs the first scene.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, pauses the director and the music.
    void applicationDidEnterBackground() override;
    // Resumes the director, the frame loop and the music.
    void applicationWillEnterForeground() override;
};
