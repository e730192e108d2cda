#pragma once

#include "engine/scene/Application.h"

// The application the engine drives: launch, background and foreground.
class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    // Ends the sound engine and releases the application object.
    ~AppDelegate() override;

    // Hands the shared view to the director, lays the 960x640 design over it
    // (show-all), sets the 1/60 s frame interval, runs the first scene and
    // creates and initialises the application object. False, with a log
    // line, when the application object could not create its services.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, pauses the director and the music; the site
    // service hears setPause(true).
    void applicationDidEnterBackground() override;
    // Resumes the director, the frame loop and the music; the site service
    // hears setPause(false).
    void applicationWillEnterForeground() override;
};
