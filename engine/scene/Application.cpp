/*
 * Keeps one pointer to the newest application, runs its launch hook on request and forwards the
 * frame interval to the director.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Director.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
Application* registered = nullptr;
}

Application::Application() {
    if (registered) log("Application: a second application replaces the first");
    registered = this;
}

Application::~Application() {
    // An application that a newer one replaced must leave the newer registration alone.
    if (registered == this) registered = nullptr;
}

Application* Application::getInstance() {
    return registered;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

void Application::setAnimationInterval(double interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

}  // namespace eng
