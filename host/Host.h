#pragma once

#include <string>

#include "host/HostOptions.h"

struct SDL_Window;
union SDL_Event;

namespace eng {
class SdlRenderer;
}

// The desktop program: sets up files, SDL and the renderer, starts the core
// through its entry points, runs the frame loop and shuts everything down.
// Mouse button 1 is touch id 0, Escape the back key, F1 the menu key, and
// typed text goes to the text input dispatcher while the view asks for a
// keyboard. While the desktop log-in form is open, Escape, Return and Tab are
// the form's.
class Host {
public:
    enum ExitCode {
        kExitOk = 0,
        kExitUsage = 1,
        kExitFiles = 2,    // resources not found, writable folder unusable
        kExitDisplay = 3,  // no display, window or renderer
        kExitFailure = 4,  // the screenshot could not be written, SDL failed
        kExitStart = 5,    // the application object could not create its services
    };

    explicit Host(const HostOptions& options) : options_(options) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    int run();

private:
    bool setUpFiles();
    // The resource folder, or "" after a message.
    std::string findResources() const;
    bool startSdl();
    static void noDisplay(const char* reason);
    bool makeRenderer();
    void loop();
    // False when the program should stop.
    bool handleEvent(const SDL_Event& event);
    // Escape, Return and Tab go to the desktop log-in form while it is open; true when it took the key.
    static bool formKey(int key);
    void handleWindowEvent(const SDL_Event& event);
    void surfaceChanged();
    void redrawWindow();
    void enterBackground();
    void enterForeground();
    void syncTextInput();
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    // Window coordinates of the mouse, in screen points.
    void touch(TouchPhase phase, int x, int y);
    bool writeScreenshot();
    void shutDown();
    void pixelSize(int& width, int& height) const;

    HostOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    eng::SdlRenderer* renderer_ = nullptr;  // owned by the director
    bool launched_ = false;
    bool touchDown_ = false;
    bool inBackground_ = false;
    bool textInput_ = false;
};
