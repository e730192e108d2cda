#pragma once

namespace eng {

// The program's application object: the engine calls its three hooks. The
// most recently constructed one is the registered instance; destroying it
// clears the registration.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none exists.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls the launch hook and returns its result.
    bool run();
    // Sets the director's frame interval, in seconds.
    void setAnimationInterval(double interval);
};

}  // namespace eng
